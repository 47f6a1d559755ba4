#include "toolkit/Action.h"

bool TAction::Execute()
{
    if (!Enabled())
        return false;
    if (m_checkable)
        m_checked = !m_checked;
    // A copy: the handler may replace the action's handlers while it runs.
    const TNotifyEvent handler = OnExecute;
    if (handler)
        handler(this);
    return true;
}
