/*
 * Gives a test its own directory under the system's temporary path and deletes it when the object
 * goes out of scope.
 */
#pragma once
// A fresh folder for one test, removed with everything in it afterwards.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tonalux-test-XXXXXX").string();
        // mkdtemp replaces the X's inside the buffer itself, so afterwards pattern holds the real
        // name.
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a test folder from " + pattern);
        m_path = pattern;
    }
    ~TempFolder()
    {
        // Errors go into ec, not out of the destructor. Owner rights come first, so that a folder
        // made read-only by a test can still be emptied.
        std::error_code ec;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    // Two copies would both remove the same folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Path(const std::string& name) const { return (m_path / name).string(); }

    static void Write(const std::string& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path m_path;
};
