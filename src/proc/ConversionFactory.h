#pragma once
// The conversion that belongs to a tab, found by the tab's caption.
#include "proc/ProcBase.h"

#include <memory>
#include <string>

struct TCommonControls;
struct TFourieControls;
struct TInvFourieControls;
class TSignalBase;

// The control sets the conversions read; the main window owns them.
struct TConversionControls {
    TCommonControls* Common = nullptr;
    TFourieControls* Fourie = nullptr;
    TInvFourieControls* InvFourie = nullptr;
};

// A new conversion for the tab captioned Caption (compared exactly) working
// from Source to Result. For a caption without a conversion the caption is
// shown in the plain message box and nothing is made.
std::unique_ptr<TProcessor> CreateConversionFor(const std::string& Caption, TSignalBase* Source,
                                                TSignalBase* Result, const TConversionControls& Controls);

// Whether the table has a conversion for the tab captioned Caption.
bool ConversionExistsFor(const std::string& Caption);

// Whether Processor is of the class that the table makes for Caption.
bool IsConversionFor(const std::string& Caption, const TProcessor& Processor);
