#pragma once
// The settings store: integer and text keys of one INI file, and whole
// controls stored by their kind under their names. Every call reads the
// file afresh; writes happen only when asked for.
#include <functional>
#include <string>
#include <vector>

class IniDocument;
class TControl;

class TSettings {
public:
    // fileName is the INI file (DefaultSettingsPath() for the desktop program);
    // section is the default section of the variants without one.
    TSettings(std::string section, std::string fileName);
    virtual ~TSettings() = default;

    std::string FileName;
    std::string Section;

    // A missing key, or a value containing "??", gives the default. Integers
    // are the decimal number at the start of the first 19 characters.
    int ReadInt(const std::string& key, const std::string& section, int def) const;
    int ReadInt(const std::string& key, int def) const;
    void WriteInt(const std::string& key, const std::string& section, int value);
    void WriteInt(const std::string& key, int value);

    // Texts come back cut to 259 characters.
    std::string ReadString(const std::string& key, const std::string& section, const std::string& def) const;
    std::string ReadString(const std::string& key, const std::string& def) const;
    void WriteString(const std::string& key, const std::string& section, const std::string& text);
    void WriteString(const std::string& key, const std::string& text);

    // Removes every key of the default section; its header stays.
    void ClearSection();
    // Whether the file has the default section, with keys or without.
    bool HasSection() const;

    // One control by its class name, its name being the key; a kind that
    // cannot be stored shows a message box with its name.
    void ReadControl(TControl* control, const std::string& section);
    void WriteControl(TControl* control, const std::string& section);
    // Each control of the list in its order; the file is read, or written, once.
    void ReadGroup(const std::vector<TControl*>& controls, const std::string& section);
    void WriteGroup(const std::vector<TControl*>& controls, const std::string& section);

private:
    IniDocument Load() const;
    // Applies edit to the file's document and writes the file if its text changed.
    void Update(const std::function<void(IniDocument&)>& edit);
};
