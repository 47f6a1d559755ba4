/*
 * Builds the outcomes that carry details and shows refusals to the user.
 */
#include "proc/frame/Outcome.h"

#include "toolkit/Application.h"

#include <utility>

TOutcome TOutcome::Refused(std::string Text, TMessageBox Box)
{
    TOutcome outcome;
    outcome.Kind = TOutcomeKind::Refused;
    outcome.Message = std::move(Text);
    outcome.Box = Box;
    return outcome;
}

TOutcome TOutcome::Stopped(bool Kept, std::optional<TStopPoint> Point)
{
    TOutcome outcome;
    outcome.Kind = TOutcomeKind::Stopped;
    outcome.Kept = Kept;
    outcome.StopPoint = Point;
    return outcome;
}

// Takes and returns the outcome by value, so a caller can wrap a refusal in its return statement.
// An empty message suppresses the box, not the refusal.
TOutcome ShowRefusal(TOutcome Outcome)
{
    if (Outcome.IsRefused() && !Outcome.Message.empty()) {
        if (Outcome.Box == TMessageBox::Error)
            Application->ShowError(Outcome.Message);
        else
            ShowMessage(Outcome.Message);
    }
    return Outcome;
}
