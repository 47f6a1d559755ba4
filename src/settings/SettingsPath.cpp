/*
 * Only builds the path text; an unset, empty or relative XDG_CONFIG_HOME falls back to the home
 * folder.
 */
#include "settings/SettingsPath.h"

#include "toolkit/PosixServices.h"

#include <cstdlib>

std::string DefaultSettingsPath()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const std::string config = xdg && xdg[0] == '/' ? std::string(xdg) : HomeFolder() + "/.config";
    return config + "/tonalux/tonalux.ini";
}
