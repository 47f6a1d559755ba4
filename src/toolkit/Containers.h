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
