/*
 * Keeps Qt's radio buttons, combo box and list box in step with their controls. Each Sync compares
 * the control's items with the copy in m_items, refills the widget only when they differ, and sets
 * the selection afterwards. The user's choices go back through UserAction. Signals such as
 * idClicked, activated and textEdited come from the user alone, but itemSelectionChanged also
 * follows changes made by code, so its handler checks Syncing().
 */
#include "desktop/ListMirrors.h"
#include "toolkit/ListControls.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QRadioButton>
#include <algorithm>

TRadioGroupMirror::TRadioGroupMirror(TRadioGroup& group, QWidget* parent)
    : TControlMirror(group, new QGroupBox(parent)), m_group(group), m_box(static_cast<QGroupBox*>(Widget())),
      m_grid(new QGridLayout(m_box)), m_buttons(new QButtonGroup(m_box))
{
    m_grid->setContentsMargins(8, 4, 8, 6);
    m_grid->setVerticalSpacing(2);
    QObject::connect(m_buttons, &QButtonGroup::idClicked,
                     [this](int id) { UserAction([&] { m_group.SetItemIndex(id); }); });
    Refresh();
}

void TRadioGroupMirror::Rebuild()
{
    // buttons() returns a list of its own, so removing buttons from the group does not disturb the
    // loop.
    for (QAbstractButton* button : m_buttons->buttons()) {
        m_buttons->removeButton(button);
        delete button;
    }
    m_items = m_group.Items().Items();
    // Less than one column counts as one, which keeps the division below valid. Sync compares
    // against the same clamped value; with the raw one, a count of 0 would rebuild the group each
    // time.
    m_columns = std::max(m_group.Columns(), 1);
    // Rounds up: 5 items in 2 columns give (5 + 2 - 1) / 2 = 3 rows.
    int rows = (static_cast<int>(m_items.size()) + m_columns - 1) / m_columns;
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
        auto* radio = new QRadioButton(ToQt(m_items[i]), m_box);
        m_buttons->addButton(radio, i);
        // Fills column by column: with 3 rows, item 4 goes to row 1, column 1.
        m_grid->addWidget(radio, i % std::max(rows, 1), i / std::max(rows, 1));
    }
}

void TRadioGroupMirror::Sync()
{
    m_box->setTitle(ToQt(m_group.Caption()));
    if (m_items != m_group.Items().Items() || m_columns != std::max(m_group.Columns(), 1))
        Rebuild();
    int index = m_group.ItemIndex();
    // An exclusive group does not let its checked button be unchecked, so an index that matches no
    // button, such as -1, could not clear the choice.
    m_buttons->setExclusive(false);
    for (QAbstractButton* button : m_buttons->buttons())
        button->setChecked(m_buttons->id(button) == index);
    m_buttons->setExclusive(true);
}

TComboBoxMirror::TComboBoxMirror(TComboBox& combo, QWidget* parent)
    : TControlMirror(combo, new QComboBox(parent)), m_comboControl(combo), m_combo(static_cast<QComboBox*>(Widget()))
{
    QObject::connect(m_combo, &QComboBox::activated,
                     [this](int index) { UserAction([&] { m_comboControl.Select(index); }); });
    Refresh();
}

void TComboBoxMirror::Sync()
{
    bool editable = m_comboControl.Style() == csDropDown;
    if (m_combo->isEditable() != editable) {
        m_combo->setEditable(editable);
        if (editable) {
            // Otherwise Enter would add the typed text to the widget's list, which would then
            // differ from m_items.
            m_combo->setInsertPolicy(QComboBox::NoInsert);
            // Turning editing on creates a new line edit, so the connection is made here at each
            // switch and not in the constructor.
            QObject::connect(m_combo->lineEdit(), &QLineEdit::textEdited,
                             [this](const QString& text) { UserAction([&] { m_comboControl.Edit(FromQt(text)); }); });
        }
    }
    if (m_items != m_comboControl.Items().Items()) {
        m_items = m_comboControl.Items().Items();
        m_combo->clear();
        for (const std::string& item : m_items)
            m_combo->addItem(ToQt(item));
    }
    m_combo->setCurrentIndex(m_comboControl.ItemIndex());
    // The text goes last, because changing the index puts that item's text into the edit line.
    // Typed text that matches no item is restored here.
    if (editable && m_combo->currentText() != ToQt(m_comboControl.Text()))
        m_combo->setEditText(ToQt(m_comboControl.Text()));
}

TListBoxMirror::TListBoxMirror(TListBox& list, QWidget* parent)
    : TControlMirror(list, new QListWidget(parent)), m_listControl(list), m_list(static_cast<QListWidget*>(Widget()))
{
    QObject::connect(m_list, &QListWidget::itemClicked, [this](QListWidgetItem* item) {
        // Clicks serve single selection only; with MultiSelect the itemSelectionChanged handler
        // reports instead, so one click is not reported twice.
        if (m_listControl.MultiSelect())
            return;
        int row = m_list->row(item);
        UserAction([&] { m_listControl.Select(row); });
    });
    // With several selectable items Qt applies Ctrl and Shift; the control takes the result.
    QObject::connect(m_list, &QListWidget::itemSelectionChanged, [this] {
        if (Syncing() || !m_listControl.MultiSelect())
            return;
        std::vector<int> rows;
        for (const QModelIndex& index : m_list->selectionModel()->selectedRows())
            rows.push_back(index.row());
        const int current = m_list->currentRow();
        UserAction([&] { m_listControl.SelectItems(rows, current); });
    });
    QObject::connect(m_list, &QListWidget::itemDoubleClicked,
                     [this](QListWidgetItem*) { UserAction([&] { m_listControl.DblClick(); }); });
    Refresh();
}

void TListBoxMirror::Sync()
{
    const bool multi = m_listControl.MultiSelect();
    m_list->setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    if (m_items != m_listControl.Items().Items()) {
        m_items = m_listControl.Items().Items();
        m_list->clear();
        for (const std::string& item : m_items)
            m_list->addItem(ToQt(item));
    }
    if (!multi) {
        m_list->setCurrentRow(m_listControl.ItemIndex());
        return;
    }
    // NoUpdate moves just the current row. The selection is then set row by row from the control,
    // which may have several rows selected.
    m_list->setCurrentRow(m_listControl.ItemIndex(), QItemSelectionModel::NoUpdate);
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setSelected(m_listControl.Selected(i));
}
