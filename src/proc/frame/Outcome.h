#pragma once
// How a run of a conversion ended: a new result, a refusal with the message
// the user is shown, or Esc.
#include <optional>
#include <string>

// Where Esc stopped a run: the seconds of sound done, of the whole.
struct TStopPoint {
    double Done;
    double Whole;
};

enum class TOutcomeKind { Produced, Refused, Stopped };

// The box a refusal is shown in: titled "Error", or the plain one titled with
// the program's name.
enum class TMessageBox { Error, Plain };

struct TOutcome {
    TOutcomeKind Kind = TOutcomeKind::Produced;
    // Refused: the text shown, empty for a refusal that shows nothing.
    std::string Message;
    TMessageBox Box = TMessageBox::Error;
    // Stopped: whether the result holds the part done before Esc, and how far
    // the run got where the conversion tells.
    bool Kept = false;
    std::optional<TStopPoint> StopPoint;

    static TOutcome Produced() { return {}; }
    static TOutcome Refused(std::string Text, TMessageBox Box = TMessageBox::Error);
    static TOutcome Stopped(bool Kept, std::optional<TStopPoint> Point = std::nullopt);

    // Whether the result signal now holds a new result.
    bool HoldsResult() const { return Kind == TOutcomeKind::Produced || (Kind == TOutcomeKind::Stopped && Kept); }
    bool IsRefused() const { return Kind == TOutcomeKind::Refused; }
};

// Shows a refusal's message in its box and hands the outcome on unchanged;
// other outcomes and a refusal without a message show nothing.
TOutcome ShowRefusal(TOutcome Outcome);
