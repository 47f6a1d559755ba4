#pragma once
// A headless platform installed for the duration of one test.
#include "toolkit/HeadlessPlatform.h"
#include <gtest/gtest.h>

class ToolkitTest : public ::testing::Test {
protected:
    void SetUp() override { SetPlatform(&platform); }
    void TearDown() override { SetPlatform(nullptr); }
    THeadlessPlatform platform;
};
