/*
 * Computes where the children of a container go and places them through TControlMirror::Place.
 * Aligned controls are docked first and cut their strips off the client rectangle. The unaligned
 * ones are sorted by class into rows, in child order, and ArrangeFree stacks these downwards in
 * what is left and returns the height used. Client-aligned controls come last and get the
 * remainder. Sizes come from WantedSize where set and the kind of row heeds it, otherwise from
 * what the widget prefers.
 */
#include "desktop/FlowLayout.h"
#include "desktop/ControlMirror.h"
#include "toolkit/Control.h"
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kMargin = 6;
constexpr int kSpacing = 4;
constexpr int kMaxFieldWidth = 220;
constexpr int kDefaultBlockHeight = 100;

enum TItemKind { ikLabel, ikField, ikSpin, ikInline, ikBlock };

TItemKind KindOf(const TControl& control)
{
    // The names must match exactly; a control with any other name is a block in a row of its own.
    const std::string name = control.ClassName();
    if (name == "TLabel")
        return ikLabel;
    if (name == "TEdit" || name == "TComboBox" || name == "TTrackBar")
        return ikField;
    if (name == "TUpDown")
        return ikSpin;
    if (name == "TButton" || name == "TBitBtn" || name == "TSpeedButton" || name == "TCheckBox")
        return ikInline;
    return ikBlock;
}

struct TItem {
    TControlMirror* Mirror;
    TItemKind Kind;
};

// Controls placed as one group. BuildRows makes each row with its first item, so Items is not
// empty and front() is valid.
struct TRow {
    std::vector<TItem> Items;
    bool Closed = false;

    bool Labelled() const { return Items.front().Kind == ikLabel; }
    bool HasFields() const { return Items.size() > 1 && Labelled(); }
    // A label with its fields and spinners, or fields without a label.
    bool FieldRow() const
    {
        // A label alone passes too; PlaceFieldRow gives it the whole width.
        for (std::size_t i = 0; i < Items.size(); ++i) {
            TItemKind k = Items[i].Kind;
            if (!(k == ikField || k == ikSpin || (k == ikLabel && i == 0)))
                return false;
        }
        return true;
    }
    bool InlineOnly() const
    {
        return std::all_of(Items.begin(), Items.end(), [](const TItem& i) { return i.Kind == ikInline; });
    }
};

bool Shown(const TControlMirror* m)
{
    return m->Control() && m->Control()->Visible();
}

int PreferredWidth(const TControlMirror* m)
{
    return m->WantedSize().width() > 0 ? m->WantedSize().width() : m->PreferredSize().width();
}

// Adds each item to the last row if the kinds allow it, else starts a new one; a label always
// starts one. Label, edit, up-down, button, check box, panel, button give four rows: the first
// three, the next two, the panel, the last button.
std::vector<TRow> BuildRows(const std::vector<TItem>& items)
{
    std::vector<TRow> rows;
    for (const TItem& item : items) {
        // Points into rows, so it must not be used after the push_back below.
        TRow* row = rows.empty() || rows.back().Closed ? nullptr : &rows.back();
        bool join = false;
        switch (item.Kind) {
        case ikField:
            join = row && row->FieldRow();
            break;
        case ikSpin:
            join = row && row->Items.back().Kind == ikField;
            break;
        case ikInline:
            join = row && row->InlineOnly();
            break;
        default:
            break;
        }
        if (join)
            row->Items.push_back(item);
        else
            rows.push_back(TRow{{item}});
        if (item.Kind == ikBlock)
            rows.back().Closed = true;
    }
    return rows;
}

// A label with its fields: the label in the label column, the fields sharing
// the rest, a spinner glued to the right of its field.
int PlaceFieldRow(const TRow& row, int x, int y, int width, int labelColumn)
{
    TControlMirror* label = row.Labelled() ? row.Items.front().Mirror : nullptr;
    if (label && !row.HasFields()) {
        int h = label->HeightForWidth(width);
        label->Place(QRect(x, y, width, h));
        return h;
    }
    std::size_t first = label ? 1 : 0;
    int labelWidth = label ? std::min(labelColumn, width / 2) : 0;
    int rowHeight = label ? label->HeightForWidth(labelWidth) : 0;
    int fieldsX = label ? x + labelWidth + kSpacing : x;
    int fields = 0;
    int spinWidth = 0;
    for (std::size_t i = first; i < row.Items.size(); ++i) {
        const TItem& item = row.Items[i];
        rowHeight = std::max(rowHeight, item.Mirror->PreferredSize().height());
        if (item.Kind == ikSpin)
            spinWidth += item.Mirror->PreferredSize().width();
        else
            ++fields;
    }
    // What label, spinners and gaps leave is shared equally. With x = 6, width = 388 and a label
    // of 80, fieldsX is 90; two fields get (394 - 90 - 4) / 2 = 150 each and end at 394. A single
    // one would get 304 and is cut to 220.
    int share = fields ? (x + width - fieldsX - spinWidth - (fields - 1) * kSpacing) / fields : 0;
    // Fields beside a label stay modest; a field alone spans the row.
    if (label)
        share = std::min(share, kMaxFieldWidth);
    share = std::max(share, 0);
    if (label)
        label->Place(QRect(x, y, labelWidth, rowHeight));
    int cx = fieldsX;
    for (std::size_t i = first; i < row.Items.size(); ++i) {
        const TItem& item = row.Items[i];
        int h = item.Mirror->PreferredSize().height();
        if (item.Kind == ikSpin) {
            int w = item.Mirror->PreferredSize().width();
            item.Mirror->Place(QRect(cx, y + (rowHeight - h) / 2, w, h));
            cx += w + kSpacing;
        } else {
            bool spinFollows = i + 1 < row.Items.size() && row.Items[i + 1].Kind == ikSpin;
            item.Mirror->Place(QRect(cx, y + (rowHeight - h) / 2, share, h));
            cx += share + (spinFollows ? 0 : kSpacing);
        }
    }
    return rowHeight;
}

// Buttons and check boxes side by side, wrapping when the width is used up.
int PlaceInlineRow(const TRow& row, int x, int y, int width)
{
    int cx = x;
    int top = y;
    int lineHeight = 0;
    for (const TItem& item : row.Items) {
        int w = std::min(PreferredWidth(item.Mirror), width);
        int h = item.Mirror->PreferredSize().height();
        // The first control of a line does not wrap, or it would leave an empty line. With x = 6
        // and width = 200, buttons 90 wide start at 6 and 100; a third at 194 would end at 284,
        // past 206, and moves down.
        if (cx > x && cx + w > x + width) {
            top += lineHeight + kSpacing;
            cx = x;
            lineHeight = 0;
        }
        item.Mirror->Place(QRect(cx, top, w, h));
        cx += w + kSpacing;
        lineHeight = std::max(lineHeight, h);
    }
    return top - y + lineHeight;
}

int PlaceBlockRow(const TRow& row, int x, int y, int width)
{
    TControlMirror* m = row.Items.front().Mirror;
    QSize wanted = m->WantedSize();
    int w = wanted.width() > 0 ? std::min(wanted.width(), width) : width;
    // Asked at the final width, on which the height may depend. A panel with no wanted height
    // prefers 0 and so gets the default of 100.
    int h = wanted.height() > 0 ? wanted.height() : m->HeightForWidth(w);
    if (h <= 0)
        h = kDefaultBlockHeight;
    m->Place(QRect(x, y, w, h));
    return h;
}

int ArrangeFree(const std::vector<TItem>& items, const QRect& area)
{
    if (items.empty())
        return 0;
    std::vector<TRow> rows = BuildRows(items);
    int x = area.left() + kMargin;
    int width = std::max(area.width() - 2 * kMargin, 1);
    int labelColumn = 0;
    // Labels without fields do not count, so a long line of text does not push the fields aside.
    for (const TRow& row : rows)
        if (row.HasFields())
            labelColumn = std::max(labelColumn, PreferredWidth(row.Items.front().Mirror));
    int y = area.top() + kMargin;
    for (const TRow& row : rows) {
        int h = 0;
        if (row.InlineOnly())
            h = PlaceInlineRow(row, x, y, width);
        else if (row.FieldRow())
            h = PlaceFieldRow(row, x, y, width, labelColumn);
        else
            h = PlaceBlockRow(row, x, y, width);
        y += h + kSpacing;
    }
    // Takes back the last gap and adds the lower margin: one row 25 high from top 0 leaves y at 35
    // and gives 35 - 4 + 6 = 37.
    return y - kSpacing + kMargin - area.top();
}

// Places m at one edge of rest and cuts its strip off, so the next control docks further in. With
// alClient m gets all of rest, which stays as it is.
void Dock(TControlMirror& m, TAlign align, QRect& rest)
{
    QSize wanted = m.WantedSize();
    QSize pref = m.PreferredSize();
    int w = wanted.width() > 0 ? wanted.width() : pref.width();
    int h = wanted.height() > 0 ? wanted.height() : pref.height();
    switch (align) {
    case alTop:
        m.Place(QRect(rest.left(), rest.top(), rest.width(), h));
        rest.setTop(rest.top() + h);
        break;
    case alBottom:
        // QRect's bottom() is top + height - 1: for 0 to 99 and h = 20 the control starts at 99 +
        // 1 - 20 = 80, and rest then ends at 79.
        m.Place(QRect(rest.left(), rest.bottom() + 1 - h, rest.width(), h));
        rest.setBottom(rest.bottom() - h);
        break;
    case alLeft:
        m.Place(QRect(rest.left(), rest.top(), w, rest.height()));
        rest.setLeft(rest.left() + w);
        break;
    case alRight:
        m.Place(QRect(rest.right() + 1 - w, rest.top(), w, rest.height()));
        rest.setRight(rest.right() - w);
        break;
    default:
        m.Place(rest);
        break;
    }
}

} // namespace

int ArrangeChildren(TControlMirror& parent, const QRect& client)
{
    QRect rest = client;
    // The order settles the corners: top and bottom strips take the full width, left and right
    // ones the height between them.
    for (TAlign align : {alTop, alBottom, alLeft, alRight})
        for (TControlMirror* m : parent.Children())
            if (Shown(m) && m->Control()->Align() == align)
                Dock(*m, align, rest);
    std::vector<TItem> free;
    std::vector<TControlMirror*> filling;
    for (TControlMirror* m : parent.Children()) {
        if (!Shown(m))
            continue;
        if (m->Control()->Align() == alNone)
            free.push_back(TItem{m, KindOf(*m->Control())});
        if (m->Control()->Align() == alClient)
            filling.push_back(m);
    }
    if (filling.empty())
        return ArrangeFree(free, rest);
    // The free controls keep the strip they need at the bottom; the client-aligned fill the rest.
    int needed = ArrangeFree(free, rest);
    if (needed > 0) {
        needed = std::min(needed, rest.height());
        // The pass above measured; this one, at the same width, moves the controls down. In a rest
        // from 0 to 299, a need of 37 starts at 299 + 1 - 37 = 263.
        ArrangeFree(free, QRect(rest.left(), rest.bottom() + 1 - needed, rest.width(), needed));
        rest.setBottom(rest.bottom() - needed);
    }
    for (TControlMirror* m : filling)
        Dock(*m, alClient, rest);
    // The client-aligned controls take whatever height there is, so none is asked for, and
    // TTabSheetMirror does not scroll.
    return 0;
}
