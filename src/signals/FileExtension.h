#pragma once
#include <string>

// Whether path ends in extension (given in upper case), regardless of case.
bool HasExtension(const std::string& path, const std::string& extension);
