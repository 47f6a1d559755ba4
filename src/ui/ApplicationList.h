#pragma once
// The applications of one external application list, kept in a settings
// section as the keys "1", "2", ... in list order.
#include <string>
#include <vector>

class TSettings;

// The entries up to the first key that reads as missing.
std::vector<std::string> ReadApplications(const TSettings& store);
// The section emptied, then the entries under the keys 1, 2, ...
void WriteApplications(TSettings& store, const std::vector<std::string>& entries);
// On a first run (the section does not exist at all) the programs of names
// found on the PATH are written as the list; a list the user emptied stays empty.
void SeedApplications(TSettings& store, const std::vector<std::string>& names);
// A regular file (links followed) that we may run.
bool IsExecutableFile(const std::string& path);
// The full path of the first executable file called name in a folder of PATH, or "".
std::string FindOnPath(const std::string& name);
// Why path cannot be kept in the list (it would come back changed or end the
// list early), or "" when it can.
std::string StoredPathProblem(const std::string& path);
