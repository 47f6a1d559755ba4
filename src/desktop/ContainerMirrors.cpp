/*
 * Shows container controls as Qt frames, group boxes, scroll areas and tabbed pages, and decides
 * the rectangle in which their children are laid out. Place on a mirror ends in LayoutChildren,
 * which either hands the client rectangle to ArrangeChildren or places the children itself. The
 * scrolling kinds also size the host widget there, and that size sets the scroll range. A page
 * passes its changes up to the page control's mirror, which owns the tabs and shows the active
 * page.
 */
#include "desktop/ContainerMirrors.h"
#include "desktop/FlowLayout.h"
#include "desktop/TabRows.h"
#include "toolkit/Containers.h"
#include "toolkit/PageControl.h"
#include <QFrame>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

TPanelMirror::TPanelMirror(TControl& control, QWidget* parent) : TControlMirror(control, new QFrame(parent))
{
    Refresh();
}

void TPanelMirror::Sync()
{
    auto* frame = static_cast<QFrame*>(Widget());
    // Null for a control that is not a TPanel, which then gets no frame.
    auto* panel = dynamic_cast<TPanel*>(Control());
    bool bevel = panel && panel->BevelOuter() != bvNone;
    frame->setFrameStyle(bevel ? QFrame::StyledPanel | QFrame::Raised : QFrame::NoFrame);
}

TGroupBoxMirror::TGroupBoxMirror(TGroupBox& group, QWidget* parent)
    : TControlMirror(group, new QGroupBox(parent)), m_group(group), m_box(static_cast<QGroupBox*>(Widget()))
{
    Refresh();
}

QRect TGroupBoxMirror::ClientAt(int w, int h) const
{
    int title = m_box->fontMetrics().height();
    // With a font height of 16, a 200 x 100 box gives 196 x 80 at (2, 18), two pixels free at the
    // sides and below.
    return QRect(2, title + 2, std::max(w - 4, 1), std::max(h - title - 4, 1));
}

QRect TGroupBoxMirror::ClientRect() const
{
    return ClientAt(m_box->width(), m_box->height());
}

QSize TGroupBoxMirror::PreferredSize() const
{
    return QSize(m_box->width(), HeightForWidth(m_box->width()));
}

int TGroupBoxMirror::HeightForWidth(int w) const
{
    // As high as the children need at that width.
    auto& self = const_cast<TGroupBoxMirror&>(*this);
    // A trial layout that really moves the children, in more height than they should use; the
    // caller's later Place lays them out in the real rectangle. A result of 80 under a 16 pixel
    // title gives 80 + 18 + 2 = 100, which ClientAt turns back into 80.
    QRect client = ClientAt(w, 100000);
    return ArrangeChildren(self, client) + client.top() + 2;
}

void TGroupBoxMirror::Sync()
{
    m_box->setTitle(ToQt(m_group.Caption()));
}

TScrolledMirror::TScrolledMirror(TControl& control, QWidget* parent)
    : TControlMirror(control, new QScrollArea(parent)), m_scroll(static_cast<QScrollArea*>(Widget())),
      m_host(new QWidget)
{
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(false);
    m_scroll->setWidget(m_host);
}

QWidget* TScrolledMirror::ChildHost() const
{
    return m_host;
}

QRect TScrolledMirror::ClientRect() const
{
    return m_host->rect();
}

TScrollBoxMirror::TScrollBoxMirror(TScrollBox& box, QWidget* parent) : TScrolledMirror(box, parent), m_box(box)
{
    for (QScrollBar* bar : {m_scroll->horizontalScrollBar(), m_scroll->verticalScrollBar()}) {
        // The range changes as content or viewport is resized, when a position clamped before may
        // fit. setValue does not emit actionTriggered, so FollowScroll does not switch itself off.
        QObject::connect(bar, &QScrollBar::rangeChanged, [this] { FollowScroll(); });
        QObject::connect(bar, &QScrollBar::actionTriggered, [this] { m_following = false; });
    }
    Refresh();
}

void TScrollBoxMirror::Sync()
{
    // Refresh runs on every state change; without this test an unrelated one would undo the user's
    // scrolling.
    if (m_box.ScrollRequests() == m_followed)
        return;
    m_followed = m_box.ScrollRequests();
    m_following = true;
    FollowScroll();
}

void TScrollBoxMirror::FollowScroll()
{
    if (!m_following)
        return;
    // setValue clamps to the range: 300 with a maximum of 120 stops at 120, and is reached once
    // the range has grown.
    m_scroll->horizontalScrollBar()->setValue(m_box.ScrollPos().x);
    m_scroll->verticalScrollBar()->setValue(m_box.ScrollPos().y);
}

void TScrollBoxMirror::LayoutChildren()
{
    // The size without scroll bars, so that a client-aligned child fills the area and brings up
    // none.
    const QSize viewport = m_scroll->maximumViewportSize();
    QSize extent(0, 0);
    bool fills = false;
    for (TControlMirror* child : Children()) {
        const TControl* control = child->Control();
        if (!control || !control->Visible())
            continue;
        if (control->Align() == alClient)
            fills = true;
        else
            extent = extent.expandedTo(QSize(control->Left() + control->Width(), control->Top() + control->Height()));
    }
    m_host->resize(fills ? viewport : extent);
    for (TControlMirror* child : Children()) {
        const TControl* control = child->Control();
        if (!control || !control->Visible())
            continue;
        child->Place(control->Align() == alClient
                         ? QRect(QPoint(0, 0), viewport)
                         : QRect(control->Left(), control->Top(), control->Width(), control->Height()));
    }
}

TTabSheetMirror::TTabSheetMirror(TTabSheet& sheet, QWidget* parent) : TScrolledMirror(sheet, parent)
{
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Refresh();
}

void TTabSheetMirror::LayoutChildren()
{
    if (Children().empty())
        return;
    QSize viewport = m_scroll->size();
    int needed = ArrangeChildren(*this, QRect(0, 0, viewport.width(), viewport.height()));
    if (needed > viewport.height()) {
        // The bar takes width, and narrower rows may wrap and grow, so the children are arranged
        // again: a 400 x 300 page needing 500, with a 16 pixel bar, gets a host 384 wide and as
        // high as the second pass returns.
        int width = viewport.width() - m_scroll->verticalScrollBar()->sizeHint().width();
        needed = ArrangeChildren(*this, QRect(0, 0, width, needed));
        m_host->resize(width, needed);
    } else {
        m_host->resize(viewport);
    }
}

void TTabSheetMirror::Sync()
{
    // The page control's bar shows the caption and the tab, so its mirror does the work. The
    // constructor's Refresh finds no parent yet.
    if (ParentMirror())
        ParentMirror()->Refresh();
}

TPageControlMirror::TPageControlMirror(TPageControl& pages, QWidget* parent)
    : TControlMirror(pages, new QWidget(parent)), m_pages(pages), m_bar(new TTabRows(Widget())),
      m_frame(new QFrame(Widget()))
{
    m_frame->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    m_bar->OnClicked = [this](int tab) {
        if (tab < 0 || tab >= static_cast<int>(m_tabPages.size()))
            return;
        // Tab numbers skip pages with hidden tabs: of pages 0, 1 and 2 with 1 hidden, tab 1 is
        // page 2.
        TTabSheet* page = m_tabPages[tab];
        UserAction([&] { m_pages.Select(page); });
    };
    Refresh();
}

QWidget* TPageControlMirror::ChildHost() const
{
    return m_frame;
}

QRect TPageControlMirror::ClientRect() const
{
    return m_frame->contentsRect();
}

void TPageControlMirror::LayoutChildren()
{
    QRect all = Widget()->rect();
    int barHeight = m_barShown ? m_bar->heightForWidth(all.width()) : 0;
    m_bar->setGeometry(0, 0, all.width(), barHeight);
    m_frame->setGeometry(0, barHeight, all.width(), all.height() - barHeight);
    // Read after setGeometry, as it depends on the frame's new size. Hidden pages are placed too
    // and have their size when selected.
    QRect client = ClientRect();
    for (TControlMirror* child : Children())
        if (child->Control())
            child->Place(client);
}

void TPageControlMirror::Sync()
{
    std::vector<TTabSheet*> tabs;
    for (int i = 0; i < m_pages.PageCount(); ++i)
        if (m_pages.Pages(i)->TabVisible())
            tabs.push_back(m_pages.Pages(i));
    QSignalBlocker block(m_bar);
    bool same = tabs == m_tabPages;
    for (std::size_t i = 0; same && i < tabs.size(); ++i)
        same = m_bar->tabText(static_cast<int>(i)) == ToQt(tabs[i]->Caption());
    if (!same) {
        QStringList captions;
        for (TTabSheet* page : tabs)
            captions.push_back(ToQt(page->Caption()));
        m_bar->setTabs(captions);
        // Stored before the layout: a page that reports a change while being placed refreshes this
        // mirror again, which must then find the tabs unchanged.
        m_tabPages = tabs;
        LayoutChildren();
    }
    auto active = std::find(m_tabPages.begin(), m_tabPages.end(), m_pages.ActivePage());
    if (active != m_tabPages.end())
        m_bar->setCurrentIndex(static_cast<int>(active - m_tabPages.begin()));
    bool barShown = !m_tabPages.empty();
    m_bar->setVisible(barShown);
    for (TControlMirror* child : Children())
        child->Widget()->setVisible(child->Control() && child->Control() == m_pages.ActivePage());
    if (barShown != m_barShown) {
        // LayoutChildren reads m_barShown for the bar's height, so it is set first.
        m_barShown = barShown;
        LayoutChildren();
    }
}
