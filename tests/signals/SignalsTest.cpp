#include "SignalsTest.h"

#include "signals/TJpegLoader.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

void SignalsTest::SetUp()
{
    SetPlatform(&platform);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
        ("tonalux-signals-" + std::to_string(getpid())) / (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::create_directories(folder);
    m_folder = folder.string();
}

void SignalsTest::TearDown()
{
    SetPlatform(nullptr);
    // The error_code overload does not throw when files cannot be removed.
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

void PictureDecoderTest::SetUp()
{
    SignalsTest::SetUp();
    LoadJpegLibrary();
}

void PictureDecoderTest::TearDown()
{
    FreeJpegLibrary();
    SignalsTest::TearDown();
}

std::string SignalsTest::WriteFile(const std::string& name, const Bytes& bytes) const
{
    const std::string path = PathOf(name);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

Bytes SignalsTest::ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> SignalsTest::Messages() const
{
    std::vector<std::string> texts;
    for (const TRecordedMessage& m : platform.Messages)
        texts.push_back(m.Title + ": " + m.Text);
    return texts;
}

std::string DataFile(const std::string& name)
{
    // The environment variable takes precedence over the path built in at compile time.
    const char* root = std::getenv("TONALUX_TEST_DATA");
    return std::string(root ? root : TONALUX_SOURCE_TEST_DATA) + "/signals/" + name;
}
