#pragma once
// The controls of the "Physical Models" tab that its conversion reads.
#include "toolkit/Containers.h"
#include "toolkit/EditControls.h"
#include "toolkit/ListControls.h"
#include "toolkit/RangeControls.h"

struct TPhysModelsControls {
    TLabel PhysModelSizesLabel;
    TComboBox PhysModelSizes;
    TLabel PhysModelTimesLabel;
    TEdit PhysModelTimes;
    TUpDown UpDown5;
    TLabel PhysModelCarrierLabel;
    TEdit PhysModelCarrier;
    TLabel PhysModelSamplingLabel;
    TEdit PhysModelSampling;
    TGroupBox PhysModulGroup;
    TLabel PhysModelModulFreqLabel;
    TEdit PhysModelModulFreq;
    TLabel PhysModelModulAmplLabel;
    TEdit PhysModelModulAmpl;
    TGroupBox PhysFeedbackGroup;
    TLabel PhysCoeff1Label;
    TEdit PhysCoeff1;
    TLabel PhysCoeff2Label;
    TEdit PhysCoeff2;
    TLabel PhysDurationText;

    // Captions, items, defaults and hints, in layout order under Parent.
    void DescribePhysModelsControls(TControl* Parent);
};
