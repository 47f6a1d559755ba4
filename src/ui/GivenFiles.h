#pragma once
// Files named when the program starts, as a file manager passes them: opened
// as if dropped on the main window.
#include <string>
#include <vector>

class TForm1;

// A sound opens on "Fourie" and a picture (two for "Morphing") on "Inverse
// Fourie" unless the active tab already takes them; what fits no tab is
// refused as a drop is.
void OpenGivenFiles(TForm1& form, const std::vector<std::string>& files);
