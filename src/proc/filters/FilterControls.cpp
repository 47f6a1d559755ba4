/*
 * Builds the filter tab: a page control with one sheet per filter, then a button beside it. The
 * sheets and their controls double as the input of ReadFilterSettings, which picks the filter by
 * comparing the active page with the sheets' addresses and reads that page's values. Parents are
 * placed before their children, and edits before the spinners attached to them.
 */
#include "proc/filters/FilterControls.h"

#include "core/Numbers.h"
#include "proc/frame/CurveDescription.h"
#include "toolkit/FormDescription.h"

void TFilterControls::DescribeFilterControls(TControl* Parent)
{
    Place(FiltersPageControl, "FiltersPageControl", Parent).SetAlign(alClient);

    TTabSheet* smooth = &Place(SmoothTabSheet, "SmoothTabSheet", &FiltersPageControl);
    SmoothTabSheet.SetCaption("Smooth");
    Place(SmoothOriginalGroup, "SmoothOriginalGroup", smooth).SetCaption("Original value");
    AddLabel(FrontSmooth1Label, "FrontSmooth1Label", &SmoothOriginalGroup, "&Front smoothing");
    AddEdit(FrontSmoothEdit1, "FrontSmoothEdit1", &SmoothOriginalGroup, LocaleDecimals("0.1"));
    AddLabel(BackSmooth1Label, "BackSmooth1Label", &SmoothOriginalGroup, "&Rear smoothing");
    AddEdit(BackSmoothEdit1, "BackSmoothEdit1", &SmoothOriginalGroup, LocaleDecimals("0.9"));
    Place(SmoothFinalGroup, "SmoothFinalGroup", smooth).SetCaption("Final value");
    AddLabel(FrontSmooth2Label, "FrontSmooth2Label", &SmoothFinalGroup, "&Front smoothing");
    AddEdit(FrontSmoothEdit2, "FrontSmoothEdit2", &SmoothFinalGroup, LocaleDecimals("0.1"));
    AddLabel(BackSmooth2Label, "BackSmooth2Label", &SmoothFinalGroup, "&Rear smoothing");
    AddEdit(BackSmoothEdit2, "BackSmoothEdit2", &SmoothFinalGroup, LocaleDecimals("0.9"));
    // The item order matters: ReadSmooth takes index 1, Frequency, as columns and anything else as
    // rows.
    AddRadioGroup(FiltSmoothDir, "FiltSmoothDir", smooth, "Smoothing Direction", {"Time", "Frequency"}, 0);
    AddCheckBox(SmoothFilterSynchroCheck, "SmoothFilterSynchroCheck", smooth, "Synchro", true);
    ShowHintText(SmoothFilterSynchroCheck, "Check to synch original and final values changes.");

    TTabSheet* median = &Place(MedianTabSheet, "MedianTabSheet", &FiltersPageControl);
    MedianTabSheet.SetCaption("Median");
    AddLabel(FiltMedianXLabel, "FiltMedianXLabel", median, "X &window");
    AddEdit(FiltMedianXEdit, "FiltMedianXEdit", median, "7");
    // The spinner covers 1 to 25, but ReadMedian accepts typed windows up to 999.
    AddSpinner(UpDown1, "UpDown1", median, FiltMedianXEdit, 1, 25, 1, 7);
    AddLabel(FiltMedianYLabel, "FiltMedianYLabel", median, "&Y window");
    AddEdit(FiltMedianYEdit, "FiltMedianYEdit", median, "1");
    AddSpinner(UpDown2, "UpDown2", median, FiltMedianYEdit, 1, 25, 1, 1);

    TTabSheet* echo = &Place(EchoFiltSheet, "EchoFiltSheet", &FiltersPageControl);
    EchoFiltSheet.SetCaption("Echo");
    AddLabel(FiltEchoXLabel, "FiltEchoXLabel", echo, "X shift");
    AddEdit(FiltEchoXEdit, "FiltEchoXEdit", echo, "-8");
    // A negative X shift moves the copies to the right: Echo adds the source pixel at x + k * X to
    // pixel x, so with -8 the first copy appears 8 pixels further right.
    AddSpinner(UpDown7, "UpDown7", echo, FiltEchoXEdit, -250, 250, 4, -8);
    AddLabel(FiltEchoYLabel, "FiltEchoYLabel", echo, "Y shift");
    AddEdit(FiltEchoYEdit, "FiltEchoYEdit", echo, "0");
    AddSpinner(UpDown8, "UpDown8", echo, FiltEchoYEdit, -250, 250, 4, 0);
    AddLabel(FiltEchoNumLabel, "FiltEchoNumLabel", echo, "Copies");
    AddEdit(FiltEchoNum, "FiltEchoNum", echo, "3");
    // These bounds are more than a convenience of the spinner: ReadEcho takes Min and Max from it
    // as the limits for typed counts, so changing them here changes what is refused.
    AddSpinner(UpDown9, "UpDown9", echo, FiltEchoNum, 1, 25, 1, 3);
    AddLabel(FiltEchoFadeLabel, "FiltEchoFadeLabel", echo, "Fade");
    AddEdit(FiltEchoFade, "FiltEchoFade", echo, "8");
    AddSpinner(UpDown10, "UpDown10", echo, FiltEchoFade, 0, 200, 4, 8);

    TTabSheet* profile = &Place(TabSheet1, "TabSheet1", &FiltersPageControl);
    TabSheet1.SetCaption("Profile");
    AddGraph(FiltProfileImage, "FiltProfileImage", profile, 235, 73);
    AddCurveGrid(FiltProfileGrid, "FiltProfileGrid", profile, 100);
    AddCurveApplyButton(FiltProfApplyBtn, "FiltProfApplyBtn", profile, "&Apply");
    AddButton(FileEnvLoadButton, "FileEnvLoadButton", profile, "Load");
    AddButton(FileEnvSaveButton, "FileEnvSaveButton", profile, "Save");
    // Same item order as the smoothing direction: index 1 applies the curve along columns.
    AddRadioGroup(FiltEnvDirection, "FiltEnvDirection", profile, "Profile Direction", {"Time", "Frequency"}, 0);

    // Needs the sheets to exist already. The page left active is also the filter that runs if the
    // user doesn't switch pages.
    FiltersPageControl.SetActivePage(&EchoFiltSheet);

    // Placed on Parent rather than on a sheet, so it doesn't belong to a single filter's page.
    AddButton(UseResultButton, "UseResultButton", Parent, "&Use result");
}
