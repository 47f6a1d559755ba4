#pragma once
// TPageControl and its pages. A TTabSheet whose parent is a page control is
// one of its pages, in creation order. Setting the active page from code fires
// nothing; Select() is the user's click on a tab and fires OnChange.
#include "toolkit/Control.h"
#include <vector>

class TPageControl;

class TTabSheet : public TControl {
public:
    std::string ClassName() const override { return "TTabSheet"; }
    TPageControl* PageControl() const;
    // Index among the pages of its page control, or -1.
    int PageIndex() const;
    bool TabVisible() const { return m_tabVisible; }
    void SetTabVisible(bool visible);

private:
    bool m_tabVisible = true;
};

class TPageControl : public TControl {
public:
    std::string ClassName() const override { return "TPageControl"; }
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    TTabSheet* Pages(int index) const;
    TTabSheet* ActivePage() const { return m_active; }
    // nullptr or a page of this control.
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const;
    void SetActivePageIndex(int index);
    void Select(TTabSheet* page);

    TNotifyEvent OnChange;

protected:
    void ChildAdded(TControl* child) override;
    void ChildRemoved(TControl* child) override;

private:
    std::vector<TTabSheet*> m_pages;
    TTabSheet* m_active = nullptr;
};

// Whether control is in sight as far as the form goes: it and every control
// above it visible, and each page above it its page control's active page.
bool IsShowing(const TControl& control);
