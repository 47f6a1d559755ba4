#pragma once
// Every fact about a conversion tab, found by the tab's caption: the kinds of
// its signals, which window actions apply, and the conversion it runs.
#include "proc/frame/ConversionInputs.h"
#include "proc/frame/ProcBase.h"

#include <memory>
#include <span>
#include <string>

class TSignalBase;

enum TSignalKind { skNone, skWave, skPicture, skPicturePair };

// The signal that a tab's choice turns from mono into stereo.
enum TStereoSide { stMono, stSource, stResult };

using TConversionMaker = std::unique_ptr<TProcessor> (*)(TSignalBase* Source, TSignalBase* Result,
                                                         const TConversionInputs& Inputs);

struct TTab {
    const char* Caption;
    TSignalKind Source; // skNone: a generator, or a tab whose result the window composes
    TSignalKind Result;
    // Captions of the two preview pages of a picture pair.
    const char* FirstPage = nullptr;
    const char* SecondPage = nullptr;
    bool Composed = false; // the window makes the result itself; there is no conversion
    bool Batch = false;
    bool Copy = false;
    bool ExtApp = false;
    // How the external application dialog offers the tab to take an edited
    // file back as its source; null for a tab that takes none.
    const char* ExtAppReceiver = nullptr;
    TStereoSide StereoSide = stMono;
    // Whether the tab's controls ask for the stereo variant; null with stMono.
    bool (*WantsStereo)(const TConversionInputs& Inputs) = nullptr;
    // The list that chooses how many rows of a picture source are read; null
    // on tabs without one.
    const TComboBox& (*SizeList)(const TConversionInputs& Inputs) = nullptr;
    // Null while the tab has no conversion.
    TConversionMaker Make = nullptr;
    bool (*Is)(const TProcessor& Processor) = nullptr;

    bool Generates() const { return Source == skNone && !Composed; }
    bool TwoResults() const { return Result == skPicturePair; }
};

// The row captioned Caption (compared exactly), or null.
const TTab* FindTab(const std::string& Caption);
// The row captioned Caption; there must be one.
const TTab& TabNamed(const std::string& Caption);

// Every row, in the order of the window's tabs.
std::span<const TTab> Tabs();
