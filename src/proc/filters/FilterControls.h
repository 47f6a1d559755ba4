#pragma once
// The controls of the "Filters" tab: one page per filter.
#include "toolkit/Buttons.h"
#include "toolkit/Containers.h"
#include "toolkit/EditControls.h"
#include "toolkit/Grids.h"
#include "toolkit/Image.h"
#include "toolkit/ListControls.h"
#include "toolkit/PageControl.h"
#include "toolkit/RangeControls.h"

struct TFilterControls {
    TPageControl FiltersPageControl;

    TTabSheet SmoothTabSheet;
    TGroupBox SmoothOriginalGroup;
    TLabel FrontSmooth1Label;
    TEdit FrontSmoothEdit1;
    TLabel BackSmooth1Label;
    TEdit BackSmoothEdit1;
    TGroupBox SmoothFinalGroup;
    TLabel FrontSmooth2Label;
    TEdit FrontSmoothEdit2;
    TLabel BackSmooth2Label;
    TEdit BackSmoothEdit2;
    TRadioGroup FiltSmoothDir;
    TCheckBox SmoothFilterSynchroCheck;

    TTabSheet MedianTabSheet;
    TLabel FiltMedianXLabel;
    TEdit FiltMedianXEdit;
    TUpDown UpDown1;
    TLabel FiltMedianYLabel;
    TEdit FiltMedianYEdit;
    TUpDown UpDown2;

    TTabSheet EchoFiltSheet;
    TLabel FiltEchoXLabel;
    TEdit FiltEchoXEdit;
    TUpDown UpDown7;
    TLabel FiltEchoYLabel;
    TEdit FiltEchoYEdit;
    TUpDown UpDown8;
    TLabel FiltEchoNumLabel;
    TEdit FiltEchoNum;
    TUpDown UpDown9;
    TLabel FiltEchoFadeLabel;
    TEdit FiltEchoFade;
    TUpDown UpDown10;

    TTabSheet TabSheet1;
    TImage FiltProfileImage;
    TStringGrid FiltProfileGrid;
    TButton FiltProfApplyBtn;
    TButton FileEnvLoadButton;
    TButton FileEnvSaveButton;
    TRadioGroup FiltEnvDirection;
    // The window's button on the tab: the result becomes the next source.
    TButton UseResultButton;

    // Captions, items, defaults and hints, in layout order under Parent.
    void DescribeFilterControls(TControl* Parent);
};
