/*
 * Builds a menu tree, runs the entry the user picks and finds actions by short cut. Each entry's
 * kind follows from which of action, handler and caption it has, so the adders differ only in what
 * they fill in.
 */
#include "toolkit/Menus.h"

namespace {

void CollectActions(const TMenuItem& item, std::vector<TAction*>& actions)
{
    for (const auto& child : item.Items()) {
        if (child->Action)
            actions.push_back(child->Action);
        // Parents come before their children; an action with two entries is listed twice.
        CollectActions(*child, actions);
    }
}

} // namespace

TMenuItem& TMenuItem::Add(TAction& action)
{
    m_items.push_back(std::make_unique<TMenuItem>());
    // Only the address is kept, so the action must outlive the entry.
    m_items.back()->Action = &action;
    return *m_items.back();
}

TMenuItem& TMenuItem::Add(const std::string& caption, TNotifyEvent onClick)
{
    m_items.push_back(std::make_unique<TMenuItem>());
    m_items.back()->m_caption = caption;
    m_items.back()->OnClick = std::move(onClick);
    return *m_items.back();
}

TMenuItem& TMenuItem::AddSubmenu(const std::string& caption)
{
    m_items.push_back(std::make_unique<TMenuItem>());
    m_items.back()->m_caption = caption;
    return *m_items.back();
}

void TMenuItem::AddSeparator()
{
    m_items.push_back(std::make_unique<TMenuItem>());
}

TMenuItem* TMenuItem::Find(const std::string& caption) const
{
    for (const auto& item : m_items)
        if (item->Caption() == caption)
            return item.get();
    return nullptr;
}

void TMenuItem::Click()
{
    if (Action) {
        Action->Execute();
        return;
    }
    // A copy: the handler may rebuild the menu this entry belongs to.
    const TNotifyEvent handler = OnClick;
    // An entry with no handler, such as a separator or submenu, does nothing.
    if (handler)
        handler(this);
}

TAction* TMainMenu::FindShortCut(const TShortCut& key) const
{
    if (key.Key == 0)
        return nullptr;
    // The first match in menu order wins, enabled or not.
    for (TAction* action : Actions())
        if (action->ShortCut() == key)
            return action;
    return nullptr;
}

std::vector<TAction*> TMainMenu::Actions() const
{
    std::vector<TAction*> actions;
    CollectActions(*this, actions);
    return actions;
}
