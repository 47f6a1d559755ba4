#pragma once
// The controls of the "Convolution" tab: the window file and the block size.
#include "toolkit/Buttons.h"
#include "toolkit/Dialogs.h"
#include "toolkit/EditControls.h"
#include "toolkit/Image.h"
#include "toolkit/ListControls.h"

struct TConvControls {
    TLabel ConvWindowCaption;
    TEdit ConvolutionWindowLabel;
    TButton ConvBrowseButton;
    TOpenDialog ConvOpenDialog;
    TLabel ConvSizesLabel;
    TComboBox ConvSizes;
    TImage ConvImage;

    // Captions, items, defaults and hints, in layout order under Parent.
    void DescribeConvControls(TControl* Parent);
};
