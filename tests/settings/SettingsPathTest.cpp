/*
 * Sets HOME and XDG_CONFIG_HOME in the process environment and checks that DefaultSettingsPath
 * follows their current values at each call, with the .config folder under HOME as the fallback.
 */
#include "settings/SettingsPath.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

TEST(SettingsPath, UsesTheUsersConfigurationFolder)
{
    ::setenv("HOME", "/home/ann", 1);
    ::setenv("XDG_CONFIG_HOME", "/xdg/config", 1);
    EXPECT_EQ(DefaultSettingsPath(), "/xdg/config/tonalux/tonalux.ini");
    // A relative XDG_CONFIG_HOME is to be ignored.
    ::setenv("XDG_CONFIG_HOME", "relative/config", 1);
    EXPECT_EQ(DefaultSettingsPath(), "/home/ann/.config/tonalux/tonalux.ini");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(DefaultSettingsPath(), "/home/ann/.config/tonalux/tonalux.ini");
}

} // namespace
