#pragma once
// A batch of sources as the batch dialog runs it: results named after each
// source and saved beside it or in --out-dir, clashes refused, existing files
// overwritten only when the question is answered Yes or kept with
// --skip-existing; with --summary json a line for every source on stdout.
struct TCommandLine;
class TForm1;
class TProgressLine;

// The exit status: 0 when every source was converted and saved or kept, 1
// when the run was refused or a file failed or was skipped, 128 + the signal
// when an interrupt stopped it.
int RunBatchCommand(TForm1& form, TProgressLine& progress, const TCommandLine& command);
