#pragma once
// Every fact about a conversion tab, found by the tab's caption: its sheet and
// the controls on it, the kinds of its signals, which window actions apply,
// what the settings file keeps of it and the conversion it runs.
#include "proc/convolution/ConvControls.h"
#include "proc/envelopes/EnvelopeControls.h"
#include "proc/filters/FilterControls.h"
#include "proc/fourie/FourieControls.h"
#include "proc/frame/CommonControls.h"
#include "proc/frame/ConversionInputs.h"
#include "proc/frame/ProcBase.h"
#include "proc/frame/TabHost.h"
#include "proc/invenvelopes/InvEnvelopeControls.h"
#include "proc/invfourie/InvFourieControls.h"
#include "proc/models/ModelsControls.h"
#include "proc/morphing/MorphControls.h"
#include "proc/musical/MusicalControls.h"
#include "proc/physmodels/PhysModelsControls.h"
#include "proc/shuffle/ShuffleControls.h"
#include "proc/stereo/StereoControls.h"
#include "proc/threads/ThreadsControls.h"
#include "proc/vibrations/VibrationsControls.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class TSignalBase;

// The controls of every tab and the common ones, in the order of the rows.
// The main window derives from it; the tests and the command line take it whole.
struct TControlSets : TCommonControls,
                      TFourieControls,
                      TInvFourieControls,
                      TMusicalControls,
                      TStereoControls,
                      TFilterControls,
                      TThreadsControls,
                      TVibrationsControls,
                      TMorphControls,
                      TConvControls,
                      TModelsControls,
                      TPhysModelsControls,
                      TShuffleControls,
                      TEnvelopeControls,
                      TInvEnvelopeControls {};

enum TSignalKind { skNone, skWave, skPicture, skPicturePair };

// The signal that a tab's choice turns from mono into stereo.
enum TStereoSide { stMono, stSource, stResult };

// What a button on a tab does in the window.
enum TTabAction {
    taCopy, // the picture result to the clipboard
    taExtApp, // the result to another program
    taPaste, // a picture from the clipboard as the source
    taUseResult, // the result as the next source
};

// A button of the tab's sheet, by its name, and its action.
struct TTabButton {
    const char* Name;
    TTabAction Action;
};

// Keys of one section of the settings file, each the name of a control.
struct TSettingsPart {
    const char* Section;
    std::vector<const char*> Keys;
};

using TConversionMaker = std::unique_ptr<TProcessor> (*)(TSignalBase* Source, TSignalBase* Result,
                                                         const TConversionInputs& Inputs);

struct TTab {
    const char* Caption;
    // The name of the tab's page.
    const char* SheetName;
    // Describes the tab's controls on its sheet, in layout order.
    void (*Describe)(TControlSets& Controls, TControl* Sheet);
    TSignalKind Source; // skNone: a generator, or a tab whose result the window composes
    TSignalKind Result;
    // Captions of the two preview pages of a picture pair.
    const char* FirstPage = nullptr;
    const char* SecondPage = nullptr;
    bool Composed = false; // the window makes the result itself; there is no conversion
    bool Batch = false;
    // The buttons on the sheet that act on the window, which enables Copy and
    // Ext.App only for a result of the tab's own conversion.
    std::vector<TTabButton> Buttons = {};
    // How the external application dialog offers the tab to take an edited
    // file back as its source; null for a tab that takes none.
    const char* ExtAppReceiver = nullptr;
    TStereoSide StereoSide = stMono;
    // Whether the tab's controls ask for the stereo variant; null with stMono.
    bool (*WantsStereo)(const TConversionInputs& Inputs) = nullptr;
    // The list that chooses how many rows of a picture source are read; null
    // on tabs without one.
    const TComboBox& (*SizeList)(const TConversionInputs& Inputs) = nullptr;
    // What the settings file keeps of the tab's controls.
    std::vector<TSettingsPart> Settings = {};
    // A line of the command line's usage text about the tab; null for none.
    const char* UsageNote = nullptr;
    // A file the conversion reads beside its sources, as a control names it
    // (empty for none), and the words that name it in a message.
    const std::string& (*ReadsFile)(const TControlSets& Controls) = nullptr;
    const char* ReadsFileWords = nullptr;
    // What the command line adds to a refusal of Conversion, which it cannot
    // mend with a dialog; null for nothing.
    const char* (*CommandLineHint)(const TProcessor& Conversion) = nullptr;
    // Attaches the handlers that keep the tab's controls in line with each
    // other, and brings them in line with their defaults.
    void (*Wire)(TControlSets& Controls, TTabHost& Host) = nullptr;
    // Brings in line the controls whose restored state ran no handler.
    void (*OnRestored)(TControlSets& Controls) = nullptr;
    // Each time the tab becomes the active one.
    void (*OnShown)(TControlSets& Controls) = nullptr;
    // Once the tab's empty signals and its conversion over them are new.
    void (*OnSignalsPrepared)(TProcessor& Conversion) = nullptr;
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

// The sections of the settings file in the order a new file has them, each
// with the keys of every row's part in the order of the rows.
std::vector<TSettingsPart> SettingsSections();
