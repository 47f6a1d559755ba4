#pragma once
// Controls with an item list: TRadioGroup, TComboBox, TListBox.
#include "toolkit/Control.h"
#include "toolkit/Strings.h"
#include <vector>

// Base of the list-like controls: Items and a selected index (-1: none).
class TItemsControl : public TControl {
public:
    TItemsControl();
    TStrings& Items() { return m_items; }
    const TStrings& Items() const { return m_items; }
    int ItemIndex() const { return m_itemIndex; }

protected:
    // Stores the index (clamped to -1 when it names no item); true when it changed.
    bool StoreItemIndex(int index);
    virtual void ItemsChanged();

private:
    TStrings m_items;
    int m_itemIndex = -1;
};

// SetItemIndex fires OnClick when the index changes, from code too.
class TRadioGroup : public TItemsControl {
public:
    std::string ClassName() const override { return "TRadioGroup"; }
    void SetItemIndex(int index);
    int Columns() const { return m_columns; }
    void SetColumns(int columns);

private:
    int m_columns = 1;
};

enum TComboBoxStyle { csDropDown, csDropDownList };

// SetItemIndex and SetText fire nothing; Select() and Edit() are the user's
// actions and fire OnChange. The text follows the selected item; a text set
// from code selects the item equal to it (for csDropDownList a text that is
// no item clears the selection and the text). Clearing the items clears the text.
class TComboBox : public TItemsControl {
public:
    std::string ClassName() const override { return "TComboBox"; }
    void SetItemIndex(int index);
    TComboBoxStyle Style() const { return m_style; }
    void SetStyle(TComboBoxStyle style);
    void Select(int index);
    void Edit(const std::string& text);

    TNotifyEvent OnChange;

protected:
    void TextChanged() override;
    void ItemsChanged() override;

private:
    TComboBoxStyle m_style = csDropDown;
    bool m_syncing = false;
};

// SetItemIndex and SetSelected fire nothing; Select() and SelectItems() are
// the user's clicks and fire OnClick. With MultiSelect several items can be
// selected and ItemIndex is the focused one; setting ItemIndex selects that
// item alone, and a change of the items keeps only ItemIndex selected.
class TListBox : public TItemsControl {
public:
    std::string ClassName() const override { return "TListBox"; }
    void SetItemIndex(int index);
    bool MultiSelect() const { return m_multiSelect; }
    void SetMultiSelect(bool multiSelect);
    // Item i selected; throws Exception "List index out of bounds (i)" when i is not an item.
    bool Selected(int i) const;
    void SetSelected(int i, bool selected);
    int SelCount() const;
    // Deletes the selected items; none is selected afterwards.
    void DeleteSelected();

    void Select(int index);
    // The user's selection of several items (Ctrl or Shift held); current becomes ItemIndex.
    void SelectItems(const std::vector<int>& items, int current);

protected:
    void ItemsChanged() override;

private:
    // Selects index alone (none for -1) without telling the view; true when that changed.
    bool StoreOnlySelected(int index);
    bool m_multiSelect = false;
    std::vector<bool> m_selected;
};
