/*
 * The constructor makes the top-level menus once. Everything below them is rebuilt by Fill on each
 * aboutToShow, and each submenu gets its own connection back to Fill. A triggered entry goes to
 * Choose, which looks the item up in the model again before clicking it.
 */
#include "desktop/MenuBarMirror.h"
#include "desktop/ControlMirror.h"
#include "toolkit/Application.h"
#include "toolkit/Menus.h"
#include <QMenu>
#include <QMenuBar>

namespace {

// Compares addresses and never reads through item, so it can be asked about an entry that has
// since been deleted.
bool Holds(const TMenuItem& parent, const TMenuItem* item)
{
    for (const auto& child : parent.Items())
        if (child.get() == item || Holds(*child, item))
            return true;
    return false;
}

// The caption with the key after a tab, where menus show keys.
QString EntryText(const TMenuItem& item)
{
    QString text = ToQt(item.Caption());
    const std::string key = item.Action ? ShortCutText(item.Action->ShortCut()) : std::string();
    if (!key.empty())
        text += '\t' + ToQt(key);
    return text;
}

} // namespace

TMenuBarMirror::TMenuBarMirror(TMainMenu& menu, QWidget* window)
    : QObject(window), m_menu(menu), m_bar(new QMenuBar(window))
{
    for (const auto& item : menu.Items()) {
        QMenu* qt = m_bar->addMenu(ToQt(item->Caption()));
        const TMenuItem* model = item.get();
        QObject::connect(qt, &QMenu::aboutToShow, this, [this, qt, model] { Fill(*qt, *model); });
    }
}

void TMenuBarMirror::Fill(QMenu& menu, const TMenuItem& item)
{
    // Without this, each opening would append a second set of entries to those of the last.
    menu.clear();
    for (const auto& child : item.Items()) {
        TMenuItem* entry = child.get();
        if (entry->IsSeparator()) {
            menu.addSeparator();
        } else if (entry->IsSubmenu()) {
            QMenu* sub = menu.addMenu(ToQt(entry->Caption()));
            sub->setEnabled(entry->Enabled());
            QObject::connect(sub, &QMenu::aboutToShow, this, [this, sub, entry] { Fill(*sub, *entry); });
        } else {
            QAction* action = menu.addAction(EntryText(*entry));
            action->setEnabled(entry->Enabled());
            if (entry->Action && entry->Action->Checkable()) {
                action->setCheckable(true);
                action->setChecked(entry->Action->Checked());
            }
            QObject::connect(action, &QAction::triggered, this, [this, entry] { Choose(entry); });
        }
    }
}

void TMenuBarMirror::Choose(TMenuItem* item)
{
    // A handler may have rebuilt the model's entries since Fill captured this pointer. An entry no
    // longer found is dropped without a click.
    if (Holds(m_menu, item))
        Application->Dispatch([&] { item->Click(); });
}
