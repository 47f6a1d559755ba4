#pragma once
// Start-up and end of the program: the settings stores, the picture decoder,
// the application title and the windows, created once in a fixed order.
#include <string>

class TSettings;

// The main window's store (default section "Common") and the two stores of
// the external applications; null when the program runs without a settings file.
extern TSettings* MainSettings;
extern TSettings* ImageAppSettings;
extern TSettings* WaveAppSettings;

// Builds everything the program needs before its message loop, with the
// stores over settingsFile. An empty settingsFile makes no stores: the main
// window keeps its form defaults and Exit writes nothing.
void StartProgram(const std::string& settingsFile);
// Shows the main window and runs the message loop; returns once it has closed.
void RunProgram();
// Destroys the windows and the stores in reverse order, releases the
// transform tables and frees the decoder.
void EndProgram();
