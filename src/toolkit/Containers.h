#pragma once
// Containers that only group and lay out their children.
#include "toolkit/Control.h"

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
};
