#include "desktop/TabRows.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <QTabBar>

#include <algorithm>

namespace {

constexpr int kPaddingX = 8;
constexpr int kPaddingY = 4;

} // namespace

TTabRows::TTabRows(QWidget* parent) : QWidget(parent)
{
    setObjectName(ObjectName);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TTabRows::setTabs(const QStringList& captions)
{
    m_captions = captions;
    m_current = std::min(m_current, count() - 1);
    updateGeometry();
    update();
}

void TTabRows::setCurrentIndex(int index)
{
    m_current = index;
    update();
}

QSize TTabRows::TabSize(int index) const
{
    const QFontMetrics metrics = fontMetrics();
    return QSize(metrics.horizontalAdvance(m_captions[index]) + 2 * kPaddingX, metrics.height() + 2 * kPaddingY);
}

std::vector<QRect> TTabRows::Arrange(int w) const
{
    std::vector<QRect> rects(m_captions.size());
    // The tabs of each row, as first and end indices.
    std::vector<std::pair<int, int>> rows;
    int x = 0;
    for (int i = 0; i < count(); ++i) {
        const int width = TabSize(i).width();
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
        for (int i = first; i < end; ++i) used += TabSize(i).width();
        // The spare width is shared out, the rounding left to the last tab.
        const int spare = std::max(w - used, 0);
        const int tabs = end - first;
        int left = 0;
        for (int i = first; i < end; ++i) {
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
    if (index < 0 || index >= count()) return QRect();
    return Arrange(width())[index];
}

int TTabRows::heightForWidth(int w) const
{
    if (m_captions.isEmpty()) return 0;
    const std::vector<QRect> rects = Arrange(w);
    return rects.back().bottom() + 1;
}

void TTabRows::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const std::vector<QRect> rects = Arrange(width());
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab option;
        option.initFrom(this);
        option.rect = rects[i];
        option.text = m_captions[i];
        option.shape = QTabBar::RoundedNorth;
        option.position = QStyleOptionTab::Middle;
        if (i == m_current)
            option.state |= QStyle::State_Selected;
        else
            option.state &= ~QStyle::State_Selected;
        style()->drawControl(QStyle::CE_TabBarTab, &option, &painter, this);
    }
}

void TTabRows::mousePressEvent(QMouseEvent* event)
{
    const std::vector<QRect> rects = Arrange(width());
    for (int i = 0; i < count(); ++i)
        if (rects[i].contains(event->position().toPoint())) {
            if (OnClicked) OnClicked(i);
            return;
        }
    QWidget::mousePressEvent(event);
}
