#pragma once
// A tab bar that wraps its tabs into as many rows as its width needs, so that
// every caption is in sight, as the classic toolkit's multi-line page control.
#include <QStyleOptionTab>
#include <QWidget>

#include <functional>
#include <vector>

class TTabRows : public QWidget {
public:
    // The object name of every such bar, by which a window's bar is found.
    static constexpr const char* ObjectName = "TabRows";

    explicit TTabRows(QWidget* parent);

    void setTabs(const QStringList& captions);
    void setCurrentIndex(int index);
    int currentIndex() const { return m_current; }
    int count() const { return static_cast<int>(m_captions.size()); }
    QString tabText(int index) const { return m_captions.value(index); }
    // Where tab index lies at the bar's present width.
    QRect tabRect(int index) const;
    // How the style draws tab index at its present place.
    QStyleOptionTab tabOption(int index) const;
    // The height the rows take at width w.
    int heightForWidth(int w) const override;
    bool hasHeightForWidth() const override { return true; }

    // A press on a tab, by its index.
    std::function<void(int)> OnClicked;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Every tab's rectangle at width w: rows filled from the left, each row
    // stretched to the full width.
    std::vector<QRect> Arrange(int w) const;
    QSize TabSize(int index) const;

    QStringList m_captions;
    int m_current = -1;
};
