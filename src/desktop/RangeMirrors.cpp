/*
 * Mirrors a track bar, an up-down pair and a progress bar with Qt widgets. Sync copies the model's
 * values into the widget, while the user's moves and clicks go to the model inside UserAction.
 * Each constructor finishes its widget before calling Refresh for the first state.
 */
#include "desktop/RangeMirrors.h"
#include "toolkit/RangeControls.h"
#include <QProgressBar>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kUpDownWidth = 18;
constexpr int kProgressHeight = 16;

QToolButton* ArrowButton(QWidget* parent, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    // Holding the arrow down emits clicked again and again, and each one is a further ClickButton
    // on the model.
    button->setAutoRepeat(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return button;
}

} // namespace

TTrackBarMirror::TTrackBarMirror(TTrackBar& bar, QWidget* parent)
    : TControlMirror(bar, new QSlider(Qt::Horizontal, parent)), m_bar(bar), m_slider(static_cast<QSlider*>(Widget()))
{
    m_slider->setTickPosition(QSlider::TicksBelow);
    QObject::connect(m_slider, &QSlider::valueChanged, [this](int value) {
        // The setters in Sync emit valueChanged as well. Without this check the model's own
        // updates would come back to it as moves by the user.
        if (!Syncing())
            UserAction([&] { m_bar.Move(value); });
    });
    Refresh();
}

void TTrackBarMirror::Sync()
{
    // The range must come before the value, because QSlider clamps to the range in force: with an
    // old range of 0 to 10, setting 50 first would leave the slider at 10.
    m_slider->setRange(m_bar.Min(), m_bar.Max());
    m_slider->setTickInterval(m_bar.Frequency());
    m_slider->setValue(m_bar.Position());
}

TUpDownMirror::TUpDownMirror(TUpDown& upDown, QWidget* parent)
    : TControlMirror(upDown, new QWidget(parent)), m_upDown(upDown)
{
    auto* layout = new QVBoxLayout(Widget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QToolButton* up = ArrowButton(Widget(), Qt::UpArrow);
    QToolButton* down = ArrowButton(Widget(), Qt::DownArrow);
    layout->addWidget(up);
    layout->addWidget(down);
    QObject::connect(up, &QToolButton::clicked, [this] { UserAction([&] { m_upDown.ClickButton(btNext); }); });
    QObject::connect(down, &QToolButton::clicked, [this] { UserAction([&] { m_upDown.ClickButton(btPrev); }); });
    Refresh();
}

QSize TUpDownMirror::PreferredSize() const
{
    return QSize(kUpDownWidth, 24);
}

TProgressBarMirror::TProgressBarMirror(TProgressBar& bar, QWidget* parent)
    : TControlMirror(bar, new QProgressBar(parent)), m_bar(bar), m_progress(static_cast<QProgressBar*>(Widget()))
{
    m_progress->setTextVisible(false);
    Refresh();
}

QSize TProgressBarMirror::PreferredSize() const
{
    // The width is the style's own suggestion; only the height is fixed.
    return QSize(m_progress->sizeHint().width(), kProgressHeight);
}

void TProgressBarMirror::Sync()
{
    // The range comes first because QProgressBar ignores a value outside it. A maximum of 0 makes
    // Qt show its busy animation instead of a share.
    m_progress->setRange(0, m_bar.DisplayMax());
    m_progress->setValue(m_bar.DisplayPosition());
    // The figures of a long run; "%" followed by a space is no placeholder of Qt's.
    m_progress->setFormat(ToQt(m_bar.Caption()));
    m_progress->setTextVisible(!m_bar.Caption().empty());
}
