#pragma once
// The result files of a command: their extensions must name the format of
// the tab's result, and none may be a file that the command reads.
class TForm1;
struct TCommandLine;

// Throws TUsageError with the reason when an output's extension does not fit
// the tab's result, or --out2 names the file of --out.
void CheckOutputFiles(const TCommandLine& command);

// Throws TUsageError with the reason when a file the command writes (its
// outputs, or a batch's results) is one that it reads: a source, the settings
// file, a curve file or the convolution window as the form names it once the
// settings are applied. Files are the same by device and inode, or by real
// path for a file not there yet.
void CheckReadFilesAreKept(TForm1& form, const TCommandLine& command);
