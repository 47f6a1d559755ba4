#pragma once
// The frame of every conversion: a source and a result signal (not owned) and
// one operation that turns the one into the other.
//
// A conversion has the same shape throughout: Process reads the tab's
// controls once into a plain settings record (ControlReader.h), checks it
// (RangeCheck.h), and runs a kernel that knows no control: the kernel takes
// the record, the signals and a TProgress (Progress.h) and returns a
// TOutcome (Outcome.h) without showing anything. Process shows a refusal
// (ShowRefusal) and returns the outcome.
#include "proc/frame/Outcome.h"

class TSignalBase;

class TProcessor {
public:
    TProcessor(TSignalBase* source, TSignalBase* result) : Source(source), Result(result) {}
    TProcessor(const TProcessor&) = delete;
    TProcessor& operator=(const TProcessor&) = delete;
    virtual ~TProcessor() = default;

    // Produced when the result signal now holds a new result; Refused after
    // the message the user was shown; Stopped by Esc, with or without the
    // part done.
    virtual TOutcome Process() = 0;

protected:
    TSignalBase* Source;
    TSignalBase* Result;
};
