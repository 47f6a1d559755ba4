#pragma once
// The frame of every conversion: a source and a result signal (not owned) and
// one operation that turns the one into the other.
//
// A conversion has the same shape throughout (proc/musical is one):
// - a settings record, read once at the start of Process from the tab's
//   controls through ControlReader.h and checked through RangeCheck.h; the
//   reader returns the first refusal and lets a strict parse's EConvertError
//   through;
// - a kernel that knows no control: it takes the record, the signals and a
//   TProgress (Progress.h: TBarProgress for the window's bar, TNoProgress
//   for a test, a bench or another program) and returns a TOutcome
//   (Outcome.h) without showing anything;
// - Process, which shows a refusal (ShowRefusal) and returns the outcome:
//
//     TMusicalSettings settings;
//     if (std::optional<TOutcome> refused = ReadMusicalSettings(m_controls, m_common, settings))
//         return ShowRefusal(*refused);
//     return ShowRefusal(SynthesizeMusical(*pic, *wav, settings, m_common.Progress));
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
