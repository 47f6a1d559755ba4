/*
 * Reads the active filter page into TFilterSettings. The values of the other pages are not read,
 * so a bad entry there can't block the run. Out-of-range values are handled in two ways: smoothing
 * coefficients are corrected and the run continues, while median windows and echo counts return a
 * refusal to the caller.
 */
#include "proc/filters/FilterSettings.h"

#include "core/Numbers.h"
#include "proc/filters/FilterControls.h"
#include "proc/frame/ControlReader.h"
#include "proc/frame/RangeCheck.h"

namespace {

constexpr int MaxMedianWindow = 999;

// A coefficient outside 0 .. 1 becomes the bound, shown in its edit.
void CheckCoefficient(float& value, TEdit& edit)
{
    // CheckParamRange takes the maximum before the minimum and moves value to the bound it
    // crossed. An entry of 1.5 therefore becomes 1, which is written back to the edit after the
    // message.
    if (std::optional<TOutcome> refused = CheckParamRange("Smoothing coefficient", value, 1.0, 0.0)) {
        ShowRefusal(*refused);
        edit.SetText(FloatToStr(value));
    }
}

TSmoothSettings ReadSmooth(TFilterControls& c)
{
    TSmoothSettings smooth;
    smooth.front1 = ControlLenientFloat(c.FrontSmoothEdit1);
    smooth.back1 = ControlLenientFloat(c.BackSmoothEdit1);
    smooth.front2 = ControlLenientFloat(c.FrontSmoothEdit2);
    smooth.back2 = ControlLenientFloat(c.BackSmoothEdit2);
    CheckCoefficient(smooth.front1, c.FrontSmoothEdit1);
    CheckCoefficient(smooth.back1, c.BackSmoothEdit1);
    CheckCoefficient(smooth.front2, c.FrontSmoothEdit2);
    CheckCoefficient(smooth.back2, c.BackSmoothEdit2);
    smooth.columns = ControlIndex(c.FiltSmoothDir) == 1;
    return smooth;
}

std::optional<TOutcome> ReadMedian(const TFilterControls& c, TMedianSettings& median)
{
    median.X = ControlInt(c.FiltMedianXEdit);
    median.Y = ControlInt(c.FiltMedianYEdit);
    // The check gets a copy, so a window that is out of range is refused rather than replaced by
    // its bound.
    for (const int window : {median.X, median.Y}) {
        double value = window;
        if (std::optional<TOutcome> refused = CheckParamRange("Median window", value, MaxMedianWindow, 1))
            return refused;
    }
    return std::nullopt;
}

std::optional<TOutcome> ReadEcho(const TFilterControls& c, TEchoSettings& echo)
{
    echo.X = ControlInt(c.FiltEchoXEdit);
    echo.Y = ControlInt(c.FiltEchoYEdit);
    echo.copies = ControlInt(c.FiltEchoNum);
    // Keeps the low eight bits, so a typed fade wraps instead of being refused: 300 becomes 44 and
    // -1 becomes 255.
    echo.fade = ControlInt(c.FiltEchoFade) & 0xFF;
    // Counts beyond the spinner's range are refused: each copy is a pass over the picture.
    double count = echo.copies;
    return CheckParamRange("Copies", count, c.UpDown9.Max(), c.UpDown9.Min());
}

} // namespace

std::optional<TOutcome> ReadFilterSettings(TFilterControls& controls, TFilterSettings& settings)
{
    // The pages are told apart by address, not by caption or index, so reordering or renaming them
    // doesn't affect the choice.
    const TTabSheet* page = controls.FiltersPageControl.ActivePage();
    if (page == &controls.SmoothTabSheet) {
        settings.kind = TFilterKind::Smooth;
        settings.smooth = ReadSmooth(controls);
    } else if (page == &controls.MedianTabSheet) {
        settings.kind = TFilterKind::Median;
        return ReadMedian(controls, settings.median);
    } else if (page == &controls.EchoFiltSheet) {
        settings.kind = TFilterKind::Echo;
        return ReadEcho(controls, settings.echo);
    } else if (page == &controls.TabSheet1) {
        settings.kind = TFilterKind::Profile;
        settings.profile.columns = ControlIndex(controls.FiltEnvDirection) == 1;
    } else {
        // FilterPicture answers this kind with an empty refusal.
        settings.kind = TFilterKind::None;
    }
    return std::nullopt;
}
