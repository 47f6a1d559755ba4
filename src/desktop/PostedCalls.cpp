/*
 * Wraps each function in an event of its own type and sends it through Qt's event queue to the
 * thread this object lives in. On arrival customEvent either runs it or, while held, stores it.
 */
#include "desktop/PostedCalls.h"
#include "toolkit/Application.h"
#include <QCoreApplication>
#include <QEvent>

namespace {

const QEvent::Type kCallEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

class TCallEvent : public QEvent {
public:
    explicit TCallEvent(std::function<void()> fn) : QEvent(kCallEvent), Fn(std::move(fn)) {}
    std::function<void()> Fn;
};

} // namespace

void TPostedCalls::Post(std::function<void()> fn)
{
    QCoreApplication::postEvent(this, new TCallEvent(std::move(fn)));
}

void TPostedCalls::SetHeld(bool held)
{
    m_held = held;
    if (held)
        return;
    std::vector<std::function<void()>> waiting;
    // Posted again rather than run here, so SetHeld returns before any of them starts.
    waiting.swap(m_waiting);
    for (auto& fn : waiting)
        Post(std::move(fn));
}

void TPostedCalls::customEvent(QEvent* e)
{
    if (e->type() != kCallEvent)
        return;
    auto& fn = static_cast<TCallEvent*>(e)->Fn;
    if (m_held)
        m_waiting.push_back(std::move(fn));
    else
        Application->Dispatch(fn);
}
