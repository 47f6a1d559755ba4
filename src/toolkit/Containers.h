#pragma once
// Containers that only group and lay out their children.
#include "toolkit/Control.h"
#include "toolkit/Geometry.h"

enum TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public TControl {
public:
    std::string ClassName() const override { return "TPanel"; }
    TBevelCut BevelOuter() const { return m_bevelOuter; }
    void SetBevelOuter(TBevelCut bevel);

private:
    TBevelCut m_bevelOuter = bvRaised;
};

class TGroupBox : public TControl {
public:
    std::string ClassName() const override { return "TGroupBox"; }
};

// Children that are not aligned keep their own size and place; the view
// scrolls over them where they exceed the box. A client-aligned child fills it.
class TScrollBox : public TControl {
public:
    std::string ClassName() const override { return "TScrollBox"; }
    // Asks the view to show the content from this point on, its top-left
    // corner; a point beyond the content shows the content's far end.
    void ScrollTo(int x, int y);
    TPoint ScrollPos() const { return m_scrollPos; }
    // How many times ScrollTo was asked, so that a view follows each once.
    int ScrollRequests() const { return m_scrollRequests; }

private:
    TPoint m_scrollPos;
    int m_scrollRequests = 0;
};
