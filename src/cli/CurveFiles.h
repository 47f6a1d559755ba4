#pragma once
// The --curve files: block files loaded into the main window's curves as its
// Load buttons load them.
#include <string>
#include <utility>
#include <vector>

class TForm1;

// Throws TUsageError unless name is a curve of the window.
void CheckCurveName(const std::string& name);

// Each file into its curve, in the order given; false, saying which, when a
// file is not a block file with values.
bool LoadCurveFiles(TForm1& form, const std::vector<std::pair<std::string, std::string>>& curves);
