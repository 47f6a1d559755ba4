#pragma once
#include <string>

// The settings file of the desktop program: tonalux.ini in the user's
// configuration folder, $XDG_CONFIG_HOME/tonalux when that is an absolute
// path, else ~/.config/tonalux.
std::string DefaultSettingsPath();
