#pragma once
// Zoom and pan of a preview: the wheel zooms around the mouse, a drag pans,
// Fit shows all. A sound's preview zooms in time only, a picture's in both
// directions; the part shown is the signal's View().
#include "toolkit/ZoomSpan.h"

#include <functional>

class TImage;
class TSignalBase;

class TPreviewZoom {
public:
    explicit TPreviewZoom(TImage& image) : m_image(image) {}

    // The signal the preview shows now (may be null), and what redraws it
    // with its axes once the part shown changed.
    std::function<TSignalBase*()> Shown;
    std::function<void()> Changed;

    void Wheel(int delta, int x, int y);
    // Around the preview's middle.
    void ZoomIn();
    void ZoomOut();
    void Fit();
    // A pan: the point pressed follows the mouse until the release.
    void Press(int x, int y);
    void Drag(int x, int y);
    void Release() { m_pressed = false; }
    bool Pressed() const { return m_pressed; }

private:
    void ZoomAround(double factor, int x, int y);

    TImage& m_image;
    bool m_pressed = false;
    int m_pressX = 0;
    int m_pressY = 0;
    TViewPart m_pressView;
};
