/*
 * Keeps the selected index, the item list and, for a combo box, the text in step with one another.
 * Each list reports its changes to the virtual ItemsChanged, where the derived controls repair
 * their own state around the base's check of the index. Setters called by code go through
 * StoreItemIndex, which tells the view only when the index really changes; Select, Edit and
 * SelectItems store by the same paths and then fire the event.
 */
#include "toolkit/ListControls.h"
#include <algorithm>

TItemsControl::TItemsControl()
{
    m_items.OnChange = [this] { ItemsChanged(); };
}

bool TItemsControl::StoreItemIndex(int index)
{
    if (index < 0 || index >= m_items.Count())
        index = -1;
    if (index == m_itemIndex)
        return false;
    m_itemIndex = index;
    Changed();
    return true;
}

void TItemsControl::ItemsChanged()
{
    // The index keeps its position, not its item: with index 1 of three, deleting item 0 selects
    // what was item 2.
    if (m_itemIndex >= m_items.Count())
        m_itemIndex = -1;
    Changed();
}

void TRadioGroup::SetItemIndex(int index)
{
    if (StoreItemIndex(index))
        Fire(OnClick, this);
}

void TRadioGroup::SetColumns(int columns)
{
    ChangeState(m_columns, std::max(columns, 1));
}

void TComboBox::SetItemIndex(int index)
{
    StoreItemIndex(index);
    // Setting the text leads back to TextChanged, whose lookup could pick another item with the
    // same text; the flag stops that.
    m_syncing = true;
    SetText(ItemIndex() >= 0 ? Items()[ItemIndex()] : std::string());
    m_syncing = false;
}

void TComboBox::SetStyle(TComboBoxStyle style)
{
    ChangeState(m_style, style);
}

void TComboBox::TextChanged()
{
    if (m_syncing)
        return;
    int index = Items().IndexOf(Text());
    if (index < 0 && m_style == csDropDownList) {
        SetItemIndex(-1);
        return;
    }
    StoreItemIndex(index);
}

void TComboBox::ItemsChanged()
{
    TItemsControl::ItemsChanged();
    // csDropDown keeps a typed text that matches no item as long as the list has items.
    std::string text = Text();
    if (ItemIndex() >= 0)
        text = Items()[ItemIndex()];
    else if (m_style == csDropDownList || Items().Count() == 0)
        text.clear();
    m_syncing = true;
    SetText(text);
    m_syncing = false;
}

void TComboBox::Select(int index)
{
    SetItemIndex(index);
    Fire(OnChange, this);
}

void TComboBox::Edit(const std::string& text)
{
    if (m_style == csDropDownList)
        return;
    SetText(text);
    Fire(OnChange, this);
}

void TListBox::SetItemIndex(int index)
{
    const bool selection = StoreOnlySelected(index);
    // StoreItemIndex has already told the view if the index moved, so this covers only a changed
    // selection around an unmoved index.
    if (!StoreItemIndex(index) && selection)
        Changed();
}

bool TListBox::StoreOnlySelected(int index)
{
    // Single selection leaves the flags empty, and Selected then goes by ItemIndex.
    std::vector<bool> selected(m_multiSelect ? static_cast<std::size_t>(Items().Count()) : 0, false);
    if (!selected.empty() && index >= 0 && index < Items().Count())
        selected[static_cast<std::size_t>(index)] = true;
    if (selected == m_selected)
        return false;
    m_selected = std::move(selected);
    return true;
}

void TListBox::SetMultiSelect(bool multiSelect)
{
    if (multiSelect == m_multiSelect)
        return;
    m_multiSelect = multiSelect;
    StoreOnlySelected(ItemIndex());
    Changed();
}

bool TListBox::Selected(int i) const
{
    static_cast<void>(Items()[i]); // throws when i is no item
    return m_multiSelect ? m_selected[static_cast<std::size_t>(i)] : i == ItemIndex();
}

void TListBox::SetSelected(int i, bool selected)
{
    if (Selected(i) == selected)
        return;
    if (!m_multiSelect) {
        SetItemIndex(selected ? i : -1);
        return;
    }
    m_selected[static_cast<std::size_t>(i)] = selected;
    Changed();
}

int TListBox::SelCount() const
{
    if (!m_multiSelect)
        return ItemIndex() >= 0 ? 1 : 0;
    return static_cast<int>(std::count(m_selected.begin(), m_selected.end(), true));
}

void TListBox::DeleteSelected()
{
    std::vector<std::string> kept;
    for (int i = 0; i < Items().Count(); ++i)
        if (!Selected(i))
            kept.push_back(Items()[i]);
    if (static_cast<int>(kept.size()) == Items().Count())
        return;
    // Must precede Assign: ItemsChanged would otherwise keep the old index and select the item
    // that moved into its place.
    SetItemIndex(-1);
    Items().Assign(kept);
}

void TListBox::Select(int index)
{
    SetItemIndex(index);
    Fire(OnClick, this);
}

void TListBox::SelectItems(const std::vector<int>& items, int current)
{
    if (m_multiSelect) {
        std::vector<bool> selected(static_cast<std::size_t>(Items().Count()), false);
        for (int i : items)
            if (i >= 0 && i < Items().Count())
                selected[static_cast<std::size_t>(i)] = true;
        const bool selection = selected != m_selected;
        m_selected = std::move(selected);
        if (!StoreItemIndex(current) && selection)
            Changed();
    } else {
        SetItemIndex(current);
    }
    Fire(OnClick, this);
}

void TListBox::ItemsChanged()
{
    // The flags get the new item count first, before the base tells the view to read them.
    StoreOnlySelected(ItemIndex());
    TItemsControl::ItemsChanged();
}
