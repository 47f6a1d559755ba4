/*
 * Ties push buttons, speed buttons and check boxes to Qt widgets in both directions. Each
 * constructor makes the widget, hands it to TControlMirror and casts it back from Widget(). A
 * click goes through UserAction to the control's Click; the Refresh that follows calls Sync, which
 * writes the control's state over what Qt changed by itself.
 */
#include "desktop/ButtonMirrors.h"
#include "toolkit/Buttons.h"
#include <QCheckBox>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

namespace {

constexpr int kMinButtonWidth = 70;
constexpr int kShortButtonWidth = 24;

// White over black: the grey-scale polarity of a picture.
QIcon PolarityGlyph()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    painter.fillRect(QRect(0, 0, 16, 8), Qt::white);
    painter.setPen(Qt::darkGray);
    painter.drawRect(QRect(0, 0, 15, 15));
    return QIcon(pixmap);
}

} // namespace

TButtonMirror::TButtonMirror(TButton& button, QWidget* parent)
    : TControlMirror(button, new QPushButton(parent)), m_button(button), m_push(static_cast<QPushButton*>(Widget()))
{
    // In a dialog an auto-default button becomes the default one while it has the focus; with this
    // off, Default() alone decides.
    m_push->setAutoDefault(false);
    QObject::connect(m_push, &QPushButton::clicked, [this] { UserAction([&] { m_button.Click(); }); });
    // Not left to the base constructor, where the virtual call would not reach this class's Sync.
    Refresh();
}

QSize TButtonMirror::PreferredSize() const
{
    QSize hint = m_push->sizeHint();
    int text = QFontMetrics(m_push->font()).horizontalAdvance(m_push->text().remove('&'));
    // One or two characters may make a narrow button: a text 8 pixels wide gives max(24, 8 + 16) =
    // 24, a longer caption at least 70.
    int width = std::max(m_push->text().size() <= 2 ? kShortButtonWidth : kMinButtonWidth, text + 16);
    return QSize(width, hint.height());
}

void TButtonMirror::Sync()
{
    m_push->setText(ToQt(m_button.Caption()));
    m_push->setDefault(m_button.Default());
}

TSpeedButtonMirror::TSpeedButtonMirror(TSpeedButton& button, QWidget* parent)
    : TControlMirror(button, new QToolButton(parent)), m_button(button), m_tool(static_cast<QToolButton*>(Widget()))
{
    m_tool->setCheckable(true);
    m_tool->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QObject::connect(m_tool, &QToolButton::clicked, [this] { UserAction([&] { m_button.Click(); }); });
    Refresh();
}

void TSpeedButtonMirror::Sync()
{
    if (m_button.Caption().empty()) {
        if (m_tool->icon().isNull())
            m_tool->setIcon(PolarityGlyph());
        m_tool->setToolButtonStyle(Qt::ToolButtonIconOnly);
    } else {
        m_tool->setText(ToQt(m_button.Caption()));
        m_tool->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    // Qt has toggled the button before clicked arrives, so this puts back what Down() says;
    // setChecked emits no clicked and cannot loop.
    m_tool->setChecked(m_button.Down());
    m_tool->setAutoRaise(m_button.Flat());
}

TCheckBoxMirror::TCheckBoxMirror(TCheckBox& box, QWidget* parent)
    : TControlMirror(box, new QCheckBox(parent)), m_box(box), m_check(static_cast<QCheckBox*>(Widget()))
{
    QObject::connect(m_check, &QCheckBox::clicked, [this] { UserAction([&] { m_box.Click(); }); });
    Refresh();
}

void TCheckBoxMirror::Sync()
{
    m_check->setText(ToQt(m_box.Caption()));
    m_check->setChecked(m_box.Checked());
}
