/*
 * Lays tabs out in rows and has the widget style draw them. Arrange is the single source of
 * geometry: painting, hit testing and the height for a width all call it, and nothing is cached,
 * so the results follow the present captions, font and width. A press is only reported through
 * OnClicked; the selected tab changes when the owner calls setCurrentIndex.
 */
#include "desktop/TabRows.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <QTabBar>

#include <algorithm>

TTabRows::TTabRows(QWidget* parent) : QWidget(parent)
{
    setObjectName(ObjectName);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TTabRows::setTabs(const QStringList& captions)
{
    m_captions = captions;
    // Keeps the selection inside the new list: index 4 with three captions becomes 2, and an empty
    // list gives -1.
    m_current = std::min(m_current, count() - 1);
    updateGeometry();
    update();
}

void TTabRows::setCurrentIndex(int index)
{
    // Taken unchecked. An index outside the list simply leaves no tab drawn as selected.
    m_current = index;
    update();
}

// As a tab bar sizes its tabs: the text with the style's spaces around it.
QSize TTabRows::TabSize(int index) const
{
    QStyleOptionTab option;
    option.initFrom(this);
    option.text = m_captions[index];
    option.shape = QTabBar::RoundedNorth;
    const QFontMetrics metrics = fontMetrics();
    const QSize content(metrics.horizontalAdvance(option.text) +
                            style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this),
                        metrics.height() + style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this));
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, content, this);
}

QStyleOptionTab TTabRows::tabOption(int index) const
{
    QStyleOptionTab option;
    option.initFrom(this);
    option.rect = tabRect(index);
    option.text = m_captions[index];
    option.shape = QTabBar::RoundedNorth;
    option.position = QStyleOptionTab::Middle;
    if (index == m_current)
        option.state |= QStyle::State_Selected;
    else
        option.state &= ~QStyle::State_Selected;
    return option;
}

// Works in two passes: the first breaks the tabs into rows by their natural widths, the second
// stretches and places them. With w 100 and widths 40, 50 and 30, the first two fill 90, and the
// third would reach 120, so it starts a second row.
std::vector<QRect> TTabRows::Arrange(int w) const
{
    std::vector<QRect> rects(m_captions.size());
    // The tabs of each row, as first and end indices.
    std::vector<std::pair<int, int>> rows;
    int x = 0;
    for (int i = 0; i < count(); ++i) {
        const int width = TabSize(i).width();
        // The x > 0 test stops a tab wider than w from opening another row when it already stands
        // first in one.
        if (rows.empty() || (x + width > w && x > 0)) {
            rows.push_back({i, i});
            x = 0;
        }
        rows.back().second = i + 1;
        x += width;
    }
    int y = 0;
    for (const auto& [first, end] : rows) {
        int used = 0;
        for (int i = first; i < end; ++i)
            used += TabSize(i).width();
        // The spare width is shared out, the rounding left to the last tab.
        const int spare = std::max(w - used, 0);
        const int tabs = end - first;
        int left = 0;
        for (int i = first; i < end; ++i) {
            // A spare of 11 over three tabs gives 3, 3 and 11 - 3 * 2 = 5, so the row ends exactly
            // at w.
            const int width = TabSize(i).width() + (i + 1 == end ? spare - spare / tabs * (tabs - 1) : spare / tabs);
            rects[i] = QRect(left, y, width, TabSize(i).height());
            left += width;
        }
        y += TabSize(first).height();
    }
    return rects;
}

QRect TTabRows::tabRect(int index) const
{
    if (index < 0 || index >= count())
        return QRect();
    return Arrange(width())[index];
}

int TTabRows::heightForWidth(int w) const
{
    if (m_captions.isEmpty())
        return 0;
    const std::vector<QRect> rects = Arrange(w);
    // QRect::bottom() is the last pixel inside, hence the 1: two rows of 24 end at 47 and need a
    // height of 48.
    return rects.back().bottom() + 1;
}

void TTabRows::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int i = 0; i < count(); ++i) {
        const QStyleOptionTab option = tabOption(i);
        style()->drawControl(QStyle::CE_TabBarTab, &option, &painter, this);
    }
}

void TTabRows::mousePressEvent(QMouseEvent* event)
{
    const std::vector<QRect> rects = Arrange(width());
    for (int i = 0; i < count(); ++i)
        if (rects[i].contains(event->position().toPoint())) {
            // The loop is left right after the call, so a handler may replace the tabs without
            // upsetting it.
            if (OnClicked)
                OnClicked(i);
            return;
        }
    // A press beside the tabs gets QWidget's default handling, which passes it on to the parent.
    QWidget::mousePressEvent(event);
}
