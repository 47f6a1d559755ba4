#pragma once
// A scripted platform for one test, a private folder for its files, and
// helpers to write and read raw bytes.
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

class SignalsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A path inside the test's folder.
    std::string PathOf(const std::string& name) const { return m_folder + "/" + name; }
    std::string WriteFile(const std::string& name, const Bytes& bytes) const;
    static Bytes ReadFile(const std::string& path);
    // The text of every message box shown, "Title: text", in order.
    std::vector<std::string> Messages() const;

    TScriptedPlatform platform;

private:
    std::string m_folder;
};

// The same with the picture decoder module open, as at start-up.
class PictureDecoderTest : public SignalsTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

// A fixture file of tests/data/signals.
std::string DataFile(const std::string& name);
