#pragma once
// The argument vector that starts an application entry of the external
// application lists with a file.
#include <string>
#include <vector>

// An entry naming an existing file is that program as it stands: {entry, file}.
// Any other entry is split into words: blanks separate, single or double
// quotes group, a backslash inside quotes keeps the next character as it is,
// nothing else is special. A word "%f" becomes file; without one, file comes
// last. Empty when no word names a program.
std::vector<std::string> ProgramCommand(const std::string& entry, const std::string& file);
