#pragma once
// A batch of sources as the batch dialog runs it: results named after each
// source and saved beside it, clashes refused, existing files overwritten
// only when the question is answered Yes.
struct TCommandLine;
class TForm1;
class TProgressLine;

// The exit status: 0 when every source was converted and saved, 1 when the
// run was refused or a file failed or was skipped.
int RunBatchCommand(TForm1& form, TProgressLine& progress, const TCommandLine& command);
