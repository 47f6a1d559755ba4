/*
 * Lays out the convolution tab under Parent and sets up the open dialog for the window file; the
 * edit for the file's name is read-only and starts empty.
 */
#include "proc/convolution/ConvControls.h"

#include "proc/frame/SizeItems.h"
#include "signals/SoundFiles.h"
#include "toolkit/FormDescription.h"

void TConvControls::DescribeConvControls(TControl* Parent)
{
    AddLabel(ConvWindowCaption, "ConvWindowCaption", Parent, "Convolution window");
    AddEdit(ConvolutionWindowLabel, "ConvolutionWindowLabel", Parent, "").SetReadOnly(true);
    AddButton(ConvBrowseButton, "ConvBrowseButton", Parent, "Browse");
    AddLabel(ConvSizesLabel, "ConvSizesLabel", Parent, "Block size");
    // Items count from 0, so of 64, 128, 256, 512 and on, item 3 preselects 512.
    AddSizeList(ConvSizes, "ConvSizes", Parent, 64, 16384).SetItemIndex(3);
    AddGraph(ConvImage, "ConvImage", Parent, 233, 89).SetCursor(crDefault);

    ConvOpenDialog.Title = "Convolution window - short sound";
    ConvOpenDialog.Filter = "Wave files (short ones required)|" + SoundFilePattern();
    ConvOpenDialog.DefaultExt = "wav";
    // Without ofNoChangeDir, browsing could change the current directory, on which relative file
    // names depend.
    ConvOpenDialog.Options = ofPathMustExist | ofFileMustExist | ofNoChangeDir;
}
