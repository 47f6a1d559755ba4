#pragma once
// The sources of --files-from: one path a line, or NUL-separated.
#include <istream>
#include <string>
#include <vector>

// The paths of the list in their order; empty entries are left out, and a
// line's carriage return (a list written on Windows) is dropped.
std::vector<std::string> ReadFileList(std::istream& in, char separator);
