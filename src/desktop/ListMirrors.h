#pragma once
// Mirrors of the controls with an item list: TRadioGroup, TComboBox, TListBox.
#include "desktop/ControlMirror.h"
#include <string>
#include <vector>

class QButtonGroup;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QListWidget;
class TComboBox;
class TListBox;
class TRadioGroup;

// A titled group of radio buttons in the control's number of columns.
class TRadioGroupMirror : public TControlMirror {
public:
    TRadioGroupMirror(TRadioGroup& group, QWidget* parent);

protected:
    void Sync() override;

private:
    void Rebuild();
    TRadioGroup& m_group;
    QGroupBox* m_box;
    QGridLayout* m_grid;
    QButtonGroup* m_buttons;
    std::vector<std::string> m_items;
    int m_columns = 0;
};

// A drop-down list, editable unless its style is csDropDownList.
class TComboBoxMirror : public TControlMirror {
public:
    TComboBoxMirror(TComboBox& combo, QWidget* parent);

protected:
    void Sync() override;

private:
    TComboBox& m_comboControl;
    QComboBox* m_combo;
    std::vector<std::string> m_items;
};

class TListBoxMirror : public TControlMirror {
public:
    TListBoxMirror(TListBox& list, QWidget* parent);

protected:
    void Sync() override;

private:
    TListBox& m_listControl;
    QListWidget* m_list;
    std::vector<std::string> m_items;
};
