#pragma once
// What the "Morphing" tab asks of its blend.
struct TMorphControls;

enum TMorphStyle { msAdd = 0, msMultiply = 1 };

struct TMorphSettings {
    // The index of the method; any other leaves the taller picture's columns unblended.
    int style = msAdd;
    // The shorter picture stretched to the taller one's height, or kept at the bottom.
    bool interpolate = true;
};

TMorphSettings ReadMorphSettings(const TMorphControls& controls);
