#pragma once
// The result files of a command: their extensions must name the format of
// the tab's result, and none may be one of the sources.
struct TCommandLine;

// Throws TUsageError with the reason when an output file does not fit.
void CheckOutputFiles(const TCommandLine& command);
