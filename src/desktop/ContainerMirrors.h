#pragma once
// Mirrors of the controls that hold others: TPanel, TGroupBox, TPageControl
// with its TTabSheet pages, and a plain host for any other control.
#include "desktop/ControlMirror.h"
#include <vector>

class QFrame;
class QGroupBox;
class QScrollArea;
class TTabRows;
class TGroupBox;
class TPageControl;
class TPanel;
class TScrollBox;
class TTabSheet;

// A panel, or any control of a class the view does not know: a frame whose
// children are laid out inside it.
class TPanelMirror : public TControlMirror {
public:
    TPanelMirror(TControl& control, QWidget* parent);
    QSize PreferredSize() const override { return QSize(0, 0); }

protected:
    void Sync() override;
};

class TGroupBoxMirror : public TControlMirror {
public:
    TGroupBoxMirror(TGroupBox& group, QWidget* parent);
    QRect ClientRect() const override;
    QSize PreferredSize() const override;
    int HeightForWidth(int w) const override;

protected:
    void Sync() override;

private:
    // The client rectangle of the box at width w and height h.
    QRect ClientAt(int w, int h) const;
    TGroupBox& m_group;
    QGroupBox* m_box;
};

// A scroll area whose children live on a host widget that it scrolls over.
// Each kind refreshes itself once made.
class TScrolledMirror : public TControlMirror {
public:
    TScrolledMirror(TControl& control, QWidget* parent);
    QWidget* ChildHost() const override;
    QRect ClientRect() const override;

protected:
    QScrollArea* m_scroll;
    QWidget* m_host;
};

// A scroll box: the host is as large as the children.
// The box's ScrollTo is followed once the content has its size, and
// again as it grows, until the user scrolls.
class TScrollBoxMirror : public TScrolledMirror {
public:
    TScrollBoxMirror(TScrollBox& box, QWidget* parent);
    QSize PreferredSize() const override { return QSize(0, 0); }
    void LayoutChildren() override;

protected:
    void Sync() override;

private:
    void FollowScroll();
    TScrollBox& m_box;
    int m_followed = 0;
    bool m_following = false;
};

// A page: its children scroll when they need more height than it has. The page
// control decides which page shows.
class TTabSheetMirror : public TScrolledMirror {
public:
    TTabSheetMirror(TTabSheet& sheet, QWidget* parent);
    void LayoutChildren() override;

protected:
    void Sync() override;
    void ApplyVisible(bool) override {}
};

// Rows of tabs over the active page; they show the pages whose tab is visible
// and disappear when none is.
class TPageControlMirror : public TControlMirror {
public:
    TPageControlMirror(TPageControl& pages, QWidget* parent);
    QWidget* ChildHost() const override;
    QRect ClientRect() const override;
    QSize PreferredSize() const override { return QSize(0, 0); }
    void LayoutChildren() override;

protected:
    void Sync() override;

private:
    TPageControl& m_pages;
    TTabRows* m_bar;
    QFrame* m_frame;
    // The page of each tab of the bar.
    std::vector<TTabSheet*> m_tabPages;
    bool m_barShown = false;
};
