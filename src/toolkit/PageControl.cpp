/*
 * Tracks which tab sheets belong to a page control and which one is active. Pages enter and leave
 * the list through ChildAdded and ChildRemoved, which also keep the active page either null or in
 * the list; SetActivePage holds to the same rule. IsShowing reads that state to tell whether a
 * control can be seen.
 */
#include "toolkit/PageControl.h"
#include "core/Errors.h"
#include <algorithm>

TPageControl* TTabSheet::PageControl() const
{
    return dynamic_cast<TPageControl*>(Parent());
}

int TTabSheet::PageIndex() const
{
    TPageControl* pc = PageControl();
    if (!pc)
        return -1;
    // The index is the current position, so it drops by one when an earlier page goes.
    for (int i = 0; i < pc->PageCount(); ++i)
        if (pc->Pages(i) == this)
            return i;
    return -1;
}

void TTabSheet::SetTabVisible(bool visible)
{
    ChangeState(m_tabVisible, visible);
}

TTabSheet* TPageControl::Pages(int index) const
{
    if (index < 0 || index >= PageCount())
        throw Exception("List index out of bounds (" + std::to_string(index) + ")");
    return m_pages[static_cast<std::size_t>(index)];
}

void TPageControl::SetActivePage(TTabSheet* page)
{
    if (page && std::find(m_pages.begin(), m_pages.end(), page) == m_pages.end())
        return;
    if (page == m_active)
        return;
    m_active = page;
    Changed();
}

int TPageControl::ActivePageIndex() const
{
    return m_active ? m_active->PageIndex() : -1;
}

void TPageControl::SetActivePageIndex(int index)
{
    // An index out of range leaves no page active, where Pages would throw.
    SetActivePage(index >= 0 && index < PageCount() ? m_pages[static_cast<std::size_t>(index)] : nullptr);
}

void TPageControl::Select(TTabSheet* page)
{
    if (page == m_active || !page || !page->TabVisible())
        return;
    SetActivePage(page);
    // SetActivePage ignores a page of another control, and then no event may fire.
    if (m_active == page)
        Fire(OnChange, this);
}

void TPageControl::ChildAdded(TControl* child)
{
    auto* page = dynamic_cast<TTabSheet*>(child);
    if (!page)
        return;
    m_pages.push_back(page);
    if (!m_active)
        m_active = page;
}

void TPageControl::ChildRemoved(TControl* child)
{
    auto it = std::find(m_pages.begin(), m_pages.end(), child);
    if (it == m_pages.end())
        return;
    m_pages.erase(it);
    // The first page takes over even if its tab is hidden, and OnChange does not fire.
    if (m_active == child)
        m_active = m_pages.empty() ? nullptr : m_pages.front();
}

bool IsShowing(const TControl& control)
{
    // The form itself is left out: its controls are in sight as soon as it shows.
    for (const TControl* c = &control; c->Parent(); c = c->Parent()) {
        if (!c->Visible())
            return false;
        const auto* page = dynamic_cast<const TTabSheet*>(c);
        if (page && page->PageControl() && page->PageControl()->ActivePage() != page)
            return false;
    }
    return true;
}
