/*
 * Paints the bitmap of a TImage in a plain widget and passes mouse events on to the control. The
 * widget does not know its mirror: the TImageMirror constructor fills Act with a call to
 * UserAction, and the mouse handlers run their calls to the control through it. In the other
 * direction Sync sets the cursor and requests a repaint, and paintEvent then reads the control's
 * current state.
 */
#include "desktop/ImageMirror.h"
#include "toolkit/Image.h"
#include "toolkit/PicturePart.h"
#include "toolkit/StretchedImage.h"
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWidget>
#include <functional>

namespace {

// Modifiers and held buttons add up: dragging with Ctrl and the left button gives ssCtrl | ssLeft.
// On a release Qt's buttons() no longer contains the released button, so MouseUp learns it from
// ButtonOf alone.
TShiftState ShiftOf(const QSinglePointEvent& e)
{
    TShiftState shift = 0;
    if (e.modifiers() & Qt::ShiftModifier)
        shift |= ssShift;
    if (e.modifiers() & Qt::AltModifier)
        shift |= ssAlt;
    if (e.modifiers() & Qt::ControlModifier)
        shift |= ssCtrl;
    if (e.buttons() & Qt::LeftButton)
        shift |= ssLeft;
    if (e.buttons() & Qt::RightButton)
        shift |= ssRight;
    if (e.buttons() & Qt::MiddleButton)
        shift |= ssMiddle;
    return shift;
}

TMouseButton ButtonOf(const QMouseEvent& e)
{
    if (e.button() == Qt::RightButton)
        return mbRight;
    if (e.button() == Qt::MiddleButton)
        return mbMiddle;
    return mbLeft;
}

Qt::CursorShape ShapeOf(TCursor cursor)
{
    switch (cursor) {
    case crCross:
        return Qt::CrossCursor;
    case crHourGlass:
        return Qt::WaitCursor;
    case crHandPoint:
        return Qt::PointingHandCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// The widget: paints the bitmap and hands mouse events on.
class TImageWidget : public QWidget {
public:
    // Without tracking, Qt sends move events only while a button is held.
    TImageWidget(TImage& image, QWidget* parent) : QWidget(parent), m_image(image) { setMouseTracking(true); }
    std::function<void(const std::function<void()>&)> Act;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter painter(this);
        const QImage& picture = m_image.Picture().Image();
        // Without a picture nothing is drawn, the marks included.
        if (picture.isNull())
            return;
        // The order sets the precedence: a Part wins over Stretch, and Stretch over Center. For a
        // Part just the exposed rectangle is rendered, so the result is drawn at that rectangle's
        // corner, while the full width and height are passed along with it.
        if (m_image.Part()) {
            painter.drawImage(e->rect().topLeft(),
                              RenderPart(picture, *m_image.Part(), width(), height(), e->rect(), m_image.ColourMap()));
        } else if (m_image.Stretch()) {
            DrawStretched(painter, rect(), picture);
        } else if (m_image.Center()) {
            // A picture 60 wide in a widget 100 wide starts at x = 20; one 140 wide starts at -20
            // and is cut equally on both sides.
            painter.drawImage(QPoint((width() - picture.width()) / 2, (height() - picture.height()) / 2), picture);
        } else {
            painter.drawImage(QPoint(0, 0), picture);
        }
        // The marks come last so that they lie over the picture.
        PaintMarks(painter);
    }
    void PaintMarks(QPainter& painter)
    {
        const TImageMarks& marks = m_image.Marks();
        // An empty or reversed span paints nothing. From 10 to 30 fills 20 columns, 10 to 29, and
        // the low alpha lets the picture show through.
        if (marks.SpanTo > marks.SpanFrom)
            painter.fillRect(QRect(marks.SpanFrom, 0, marks.SpanTo - marks.SpanFrom, height()),
                             QColor(255, 160, 0, 70));
        // A negative position means no playhead line.
        if (marks.Playhead >= 0) {
            painter.setPen(QPen(QColor(220, 0, 0), 1));
            painter.drawLine(marks.Playhead, 0, marks.Playhead, height() - 1);
        }
    }
    void wheelEvent(QWheelEvent* e) override
    {
        const int delta = e->angleDelta().y();
        // Unhandled, the wheel scrolls whatever holds the image.
        if (delta == 0 || !m_image.OnMouseWheel) {
            e->ignore();
            return;
        }
        Act([&] { m_image.MouseWheel(ShiftOf(*e), delta, Pos(e).x(), Pos(e).y()); });
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        Act([&] { m_image.MouseDown(ButtonOf(*e), ShiftOf(*e), Pos(e).x(), Pos(e).y()); });
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        Act([&] { m_image.MouseMove(ShiftOf(*e), Pos(e).x(), Pos(e).y()); });
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        Act([&] { m_image.MouseUp(ButtonOf(*e), ShiftOf(*e), Pos(e).x(), Pos(e).y()); });
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            Act([&] { m_image.DblClick(); });
    }

private:
    static QPoint Pos(const QSinglePointEvent* e) { return e->position().toPoint(); }
    TImage& m_image;
};

} // namespace

TImageMirror::TImageMirror(TImage& image, QWidget* parent)
    : TControlMirror(image, new TImageWidget(image, parent)), m_image(image)
{
    // Has to be set before the widget gets mouse input, since calling an empty std::function
    // throws. The cast holds because the initialiser above created the widget as a TImageWidget.
    static_cast<TImageWidget*>(Widget())->Act = [this](const std::function<void()>& action) { UserAction(action); };
    Refresh();
}

QSize TImageMirror::PreferredSize() const
{
    const TBitmap& picture = m_image.Picture();
    return picture.Empty() ? QSize(0, 0) : QSize(picture.Width(), picture.Height());
}

bool TImageMirror::HintShown() const
{
    return m_image.ShowHint();
}

void TImageMirror::Sync()
{
    Widget()->setCursor(ShapeOf(m_image.Cursor()));
    // update() only schedules a paint, so several calls in a row can end in one paintEvent.
    Widget()->update();
}
