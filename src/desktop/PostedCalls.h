#pragma once
// TPostedCalls: functions handed to the user-interface thread from any thread.
// Each runs through the exception dispatcher. While held (during a
// conversion's Esc poll) they wait, in order, until the hold ends.
#include <QObject>
#include <functional>
#include <vector>

class TPostedCalls : public QObject {
public:
    void Post(std::function<void()> fn);
    void SetHeld(bool held);

protected:
    void customEvent(QEvent* e) override;

private:
    bool m_held = false;
    std::vector<std::function<void()>> m_waiting;
};
