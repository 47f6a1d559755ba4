#pragma once
// Whole-file access for the settings file.
#include <string>

// Reads the file into text. A missing file gives an empty text and true;
// a file that exists but cannot be read gives false.
bool ReadIniText(const std::string& path, std::string& text);

// Replaces the file's text without ever leaving it half written: the text
// goes to a temporary file beside it, which then takes its place. A missing
// folder is created, a symbolic link keeps pointing at the file, and the
// file keeps its permissions. Throws Exception when the file cannot be written.
void WriteIniText(const std::string& path, const std::string& text);
