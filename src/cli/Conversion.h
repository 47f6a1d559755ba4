#pragma once
// One conversion as the window runs it: the sources loaded as the window loads
// files, Convert without a sender, and the result saved to its files.
struct TCommandLine;
class TForm1;
class TProgressLine;

// The exit status: 0 when a result was made and saved, 1 when a source could
// not be read, the conversion made no result or a result file could not be written.
int RunConversion(TForm1& form, TProgressLine& progress, const TCommandLine& command);
