#pragma once
// A window's menu bar as a tree of entries. An entry runs an action, or runs
// its own OnClick (entries made at run time, such as recent files), or holds
// a submenu, or is a separator. A front end reads the tree whenever a menu opens.
#include "toolkit/Action.h"
#include <memory>
#include <string>
#include <vector>

class TMenuItem : public TObject {
public:
    std::string ClassName() const override { return "TMenuItem"; }

    // The action's caption for an action's entry.
    std::string Caption() const { return Action ? Action->Caption() : m_caption; }
    // An empty submenu has nothing to offer.
    bool Enabled() const
    {
        return Action ? Action->Enabled() : IsSubmenu() ? !m_items.empty() : static_cast<bool>(OnClick);
    }
    bool IsSeparator() const { return !Action && !OnClick && m_caption.empty(); }
    bool IsSubmenu() const { return !Action && !OnClick && !m_caption.empty(); }

    TMenuItem& Add(TAction& action);
    TMenuItem& Add(const std::string& caption, TNotifyEvent onClick);
    TMenuItem& AddSubmenu(const std::string& caption);
    void AddSeparator();
    void Clear() { m_items.clear(); }
    const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return m_items; }
    // The entry captioned caption among the items (an action's by its caption too), or nullptr.
    TMenuItem* Find(const std::string& caption) const;

    // The user's choice of the entry: runs its action or its OnClick.
    void Click();

    TAction* Action = nullptr;
    TNotifyEvent OnClick;

private:
    std::string m_caption;
    std::vector<std::unique_ptr<TMenuItem>> m_items;
};

// The menu bar: its items are the menus.
class TMainMenu : public TMenuItem {
public:
    std::string ClassName() const override { return "TMainMenu"; }
    // The action of an entry that has key as its short cut, or nullptr.
    TAction* FindShortCut(const TShortCut& key) const;
    // Every action of the tree, in menu order.
    std::vector<TAction*> Actions() const;
};
