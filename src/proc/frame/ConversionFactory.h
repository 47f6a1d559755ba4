#pragma once
// The conversion that belongs to a tab, found by the tab's caption in the tab table.
#include "proc/frame/ConversionInputs.h"
#include "proc/frame/ProcBase.h"

#include <memory>
#include <string>

class TSignalBase;

// A new conversion for the tab captioned Caption (compared exactly) working
// from Source to Result. For a caption without a conversion the caption is
// shown in the plain message box and nothing is made.
std::unique_ptr<TProcessor> CreateConversionFor(const std::string& Caption, TSignalBase* Source, TSignalBase* Result,
                                                const TConversionInputs& Inputs);

// Whether Processor is of the class that the table makes for Caption.
bool IsConversionFor(const std::string& Caption, const TProcessor& Processor);
