#pragma once
// The frame of every conversion: a source and a result signal (not owned) and
// one operation that turns the one into the other.
#include "core/RangeMessage.h"

#include <optional>
#include <string>

class TSignalBase;

// Where Esc stopped a run: the seconds of sound done, of the whole.
struct TStopPoint {
    double Done;
    double Whole;
};

class TProcessor {
public:
    TProcessor(TSignalBase* source, TSignalBase* result) : Source(source), Result(result) {}
    TProcessor(const TProcessor&) = delete;
    TProcessor& operator=(const TProcessor&) = delete;
    virtual ~TProcessor() = default;

    // True when the result signal now holds a new result.
    virtual bool Process() = 0;

    // Set by a run that Esc stopped; the window clears it before each run.
    std::optional<TStopPoint> Stopped;

protected:
    TSignalBase* Source;
    TSignalBase* Result;
};

// False, with the message "<Name> must be in the range from <Lower> to <Upper>"
// and Value set to the violated bound, when Value lies outside Lower..Upper.
bool CheckParamRange(const std::string& Name, double& Value, double Upper, double Lower);
bool CheckParamRange(const std::string& Name, float& Value, double Upper, double Lower);
