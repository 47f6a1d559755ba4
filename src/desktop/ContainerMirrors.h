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

// A scroll box: a scroll area over a host as large as the children.
class TScrollBoxMirror : public TControlMirror {
public:
    TScrollBoxMirror(TScrollBox& box, QWidget* parent);
    QWidget* ChildHost() const override;
    QRect ClientRect() const override;
    QSize PreferredSize() const override { return QSize(0, 0); }
    void LayoutChildren() override;

private:
    QScrollArea* m_scroll;
    QWidget* m_host;
};

// A page: its children scroll when they need more height than it has. The page
// control decides which page shows.
class TTabSheetMirror : public TControlMirror {
public:
    TTabSheetMirror(TTabSheet& sheet, QWidget* parent);
    QWidget* ChildHost() const override;
    QRect ClientRect() const override;
    void LayoutChildren() override;

protected:
    void Sync() override;
    void ApplyVisible(bool) override {}

private:
    QScrollArea* m_scroll;
    QWidget* m_host;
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
