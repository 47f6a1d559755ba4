/*
 * Shows a TStringGrid in a QTableWidget and takes the user's cell edits back to it. Sync copies
 * the dimensions, flags, shading and text into the table, and the itemChanged handler goes the
 * other way through UserAction. Sync's own writes raise itemChanged too, so the handler returns at
 * once while Syncing() is true.
 */
#include "desktop/GridMirror.h"
#include "toolkit/Grids.h"
#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>

namespace {
constexpr int kRowHeight = 20;
constexpr int kMostRowsShown = 12;
} // namespace

TStringGridMirror::TStringGridMirror(TStringGrid& grid, QWidget* parent)
    : TControlMirror(grid, new QTableWidget(parent)), m_grid(grid), m_table(static_cast<QTableWidget*>(Widget()))
{
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    QObject::connect(m_table, &QTableWidget::itemChanged, [this](QTableWidgetItem* item) {
        if (Syncing())
            return;
        int col = item->column();
        int row = item->row();
        std::string text = FromQt(item->text());
        UserAction([&] { m_grid.EditCell(col, row, text); });
    });
    Refresh();
}

QSize TStringGridMirror::PreferredSize() const
{
    // Five rows give 5 * 20 = 100 pixels plus the frame at top and bottom; thirty rows are capped
    // at 12 * 20 = 240 plus the frame.
    const int rows = std::min(m_grid.RowCount(), kMostRowsShown);
    return QSize(m_table->sizeHint().width(), rows * kRowHeight + 2 * m_table->frameWidth());
}

void TStringGridMirror::Sync()
{
    m_table->setColumnCount(m_grid.ColCount());
    m_table->setRowCount(m_grid.RowCount());
    m_table->horizontalHeader()->setDefaultSectionSize(m_grid.DefaultColWidth());
    QPalette palette = m_table->palette();
    for (int row = 0; row < m_grid.RowCount(); ++row) {
        for (int col = 0; col < m_grid.ColCount(); ++col) {
            // A new cell has no item, so item() returns null. The table owns the item once it is
            // set, and later calls reuse it.
            QTableWidgetItem* item = m_table->item(row, col);
            if (!item) {
                item = new QTableWidgetItem;
                m_table->setItem(row, col, item);
            }
            // Lying in either fixed area is enough: with one fixed row, cell (row 0, column 3) is
            // fixed whatever FixedCols says.
            bool fixed = row < m_grid.FixedRows() || col < m_grid.FixedCols();
            Qt::ItemFlags flags = Qt::ItemIsEnabled;
            if (!fixed)
                flags |= Qt::ItemIsSelectable;
            if (!fixed && m_grid.Editing())
                flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            item->setBackground(fixed ? palette.button() : palette.base());
            QString text = ToQt(m_grid.Cells(col, row));
            if (item->text() != text)
                item->setText(text);
        }
    }
}
