/*
 * Builds the rows for the two channel files, then the choice for sounds of unequal length and the
 * random rest. Each Add call's result is handed to ShowHintText where a hint is wanted, so a
 * control and its hint are set up together.
 */
#include "proc/stereo/StereoControls.h"

#include "toolkit/FormDescription.h"

void TStereoControls::DescribeStereoControls(TControl* Parent)
{
    AddLabel(LeftLabel, "LeftLabel", Parent, "Left channel");
    ShowHintText(AddEdit(LeftEdit, "LeftEdit", Parent, ""), "Left channel wave file name");
    ShowHintText(AddButton(LeftBrowseBtn, "LeftBrowseBtn", Parent, "Browse"), "Browse for left channel sound");
    AddLabel(RightLabel, "RightLabel", Parent, "Right channel");
    ShowHintText(AddEdit(RightEdit, "RightEdit", Parent, ""), "Right channel wave file name");
    ShowHintText(AddButton(RightBrowseBtn, "RightBrowseBtn", Parent, "Browse"), "Browse for right channel sound");
    AddRadioGroup(ModeRadio, "ModeRadio", Parent, "The shorter sound", {"Loop", "Add silence"}, 0);
    ShowHintText(ModeRadio, "If the sounds are of different lengths,...");
    // Shared by the label and the edit, so both explain the rest in the same words.
    const char* pauseHint = "Maximum random pauses to be inserted between looping short sounds";
    ShowHintText(AddLabel(PauseLabel, "PauseLabel", Parent, "Random rest, s"), pauseHint);
    ShowHintText(AddEdit(PauseEdit, "PauseEdit", Parent, "0"), pauseHint);
}
