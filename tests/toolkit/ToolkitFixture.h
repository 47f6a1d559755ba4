#pragma once
// A scripted platform installed for the duration of one test.
#include "support/ScriptedPlatform.h"
#include <gtest/gtest.h>

class ToolkitTest : public ::testing::Test {
protected:
    void SetUp() override { SetPlatform(&platform); }
    void TearDown() override { SetPlatform(nullptr); }
    TScriptedPlatform platform;
};
