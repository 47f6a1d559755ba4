/*
 * Runs Qt's pending events for a busy handler while a filter on the application object swallows
 * the user's input. Pump sets m_closed around processEvents, and eventFilter lets everything pass
 * while that flag is off. An Esc press caught meanwhile is kept in m_escape, which Pump returns.
 */
#include "desktop/InputGate.h"
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QVariant>

namespace {

bool IsMouseButton(const QEvent& e)
{
    return e.type() == QEvent::MouseButtonPress || e.type() == QEvent::MouseButtonRelease ||
        e.type() == QEvent::MouseButtonDblClick;
}

bool IsUserInput(const QEvent& e)
{
    switch (e.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
        return true;
    case QEvent::Close:
        // A close from the window system is spontaneous and counts as input; one made by calling
        // close() goes through.
        return e.spontaneous();
    default:
        return false;
    }
}

} // namespace

TInputGate::TInputGate()
{
    QCoreApplication::instance()->installEventFilter(this);
}

TInputGate::~TInputGate()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool TInputGate::Pump()
{
    m_closed = true;
    // Cleared so that an Esc from an earlier call is not reported again.
    m_escape = false;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    m_closed = false;
    return m_escape;
}

bool TInputGate::eventFilter(QObject* watched, QEvent* e)
{
    if (!m_closed || !IsUserInput(*e))
        return QObject::eventFilter(watched, e);
    if (IsMouseButton(*e) && watched->property(kRespondsWhileBusy).toBool())
        return QObject::eventFilter(watched, e);
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
        m_escape = true;
    // The filter keeps the event from the window's closeEvent, and a close event starts out
    // accepted, so without ignore() the window would close.
    if (e->type() == QEvent::Close)
        e->ignore();
    return true;
}
