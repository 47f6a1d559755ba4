#pragma once
// What the "Filters" tab asks of its filters: the filter of the page shown
// and that page's values.
#include "proc/frame/Outcome.h"

#include <optional>

struct TFilterControls;

enum class TFilterKind { None, Smooth, Median, Echo, Profile };

// Rise and fall coefficients in 0 .. 1, for the first line and the last; the
// lines between take them in even steps.
struct TSmoothSettings {
    float front1 = 0.0f;
    float back1 = 0.0f;
    float front2 = 0.0f;
    float back2 = 0.0f;
    bool columns = false; // columns read upwards, else rows read left to right
};

// The window in pixels, 1 .. 999 each way; an even extent counts as the odd one above it.
struct TMedianSettings {
    int X = 1;
    int Y = 1;
};

// Each copy is shifted by X, Y pixels from the one before it and its levels
// fade by fade (0 .. 255).
struct TEchoSettings {
    int X = 0;
    int Y = 0;
    int copies = 0;
    int fade = 0;
};

struct TProfileSettings {
    bool columns = false; // the curve along each column from the bottom, else along each row
};

struct TFilterSettings {
    TFilterKind kind = TFilterKind::None;
    TSmoothSettings smooth;
    TMedianSettings median;
    TEchoSettings echo;
    TProfileSettings profile;
};

// The page shown and its controls, strict integers naming their control
// (EConvertError). A window or a count of copies out of its range is
// refused; a smoothing coefficient out of 0 .. 1 is shown, becomes its bound,
// in its edit too, and the run goes on.
std::optional<TOutcome> ReadFilterSettings(TFilterControls& controls, TFilterSettings& settings);
