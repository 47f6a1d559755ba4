#include "proc/objects/PictureSynthRows.h"

#include "proc/frame/SizeItems.h"
#include "toolkit/FormDescription.h"

void DescribeSynthBlockSize(const TPictureSynthRows& Rows, const std::string& Prefix, TControl* Parent)
{
    AddLabel(Rows.SizesLabel, (Prefix + "SizesLabel").c_str(), Parent, "Block size");
    AddSizeList(Rows.Sizes, (Prefix + "Sizes").c_str(), Parent, 64, 8192).SetItemIndex(4);
}

void DescribeSynthSmoothing(const TPictureSynthRows& Rows, const std::string& Prefix, TControl* Parent,
                            bool ShowObjects)
{
    AddLabel(Rows.FreqLabel, (Prefix + "FreqLabel").c_str(), Parent, "Frequency smooth");
    AddTrackBar(Rows.FreqBar, (Prefix + "FreqBar").c_str(), Parent, 1, 7, 5);
    AddLabel(Rows.AmplLabel, (Prefix + "AmplLabel").c_str(), Parent, "Amplitude smooth");
    AddTrackBar(Rows.AmplBar, (Prefix + "AmplBar").c_str(), Parent, 1, 7, 5);
    AddCheckBox(Rows.ColorCheckBox, (Prefix + "ColorCheckBox").c_str(), Parent, "Use colors", true);
    AddCheckBox(Rows.QuintCheckBox, (Prefix + "QuintCheckBox").c_str(), Parent, "Use quint", false);
    AddCheckBox(Rows.SnapCheckBox, (Prefix + "SnapCheckBox").c_str(), Parent, "Snap to notes", false);
    AddCheckBox(Rows.ShowCheckBox, (Prefix + "ShowCheckBox").c_str(), Parent, "Show Objects", ShowObjects)
        .SetVisible(false);
    AddCheckBox(Rows.LogCheckBox, (Prefix + "LogCheckBox").c_str(), Parent, "Log", true);
    AddLabel(Rows.RangeLabel, (Prefix + "RangeLabel").c_str(), Parent, "Range, dB");
    AddEdit(Rows.RangeEdit, (Prefix + "RangeEdit").c_str(), Parent, "60").SetReadOnly(true);
    AddSpinner(Rows.RangeUpDown, (Prefix + "RangeUpDown").c_str(), Parent, Rows.RangeEdit, 10, 100, 10, 60);
}
