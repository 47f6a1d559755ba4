#include "toolkit/ListControls.h"
#include <algorithm>

TItemsControl::TItemsControl()
{
    m_items.OnChange = [this] { ItemsChanged(); };
}

bool TItemsControl::StoreItemIndex(int index)
{
    if (index < 0 || index >= m_items.Count()) index = -1;
    if (index == m_itemIndex) return false;
    m_itemIndex = index;
    Changed();
    return true;
}

void TItemsControl::ItemsChanged()
{
    if (m_itemIndex >= m_items.Count()) m_itemIndex = -1;
    Changed();
}

void TRadioGroup::SetItemIndex(int index)
{
    if (StoreItemIndex(index)) Fire(OnClick, this);
}

void TRadioGroup::SetColumns(int columns) { ChangeState(m_columns, std::max(columns, 1)); }

void TComboBox::SetItemIndex(int index)
{
    StoreItemIndex(index);
    m_syncing = true;
    SetText(ItemIndex() >= 0 ? Items()[ItemIndex()] : std::string());
    m_syncing = false;
}

void TComboBox::SetStyle(TComboBoxStyle style) { ChangeState(m_style, style); }

void TComboBox::TextChanged()
{
    if (m_syncing) return;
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
    if (m_style == csDropDownList) return;
    SetText(text);
    Fire(OnChange, this);
}

void TListBox::SetItemIndex(int index) { StoreItemIndex(index); }

void TListBox::Select(int index)
{
    SetItemIndex(index);
    Fire(OnClick, this);
}
