#include "settings/TSettings.h"

#include "core/Errors.h"
#include "settings/IniDocument.h"
#include "settings/IniFile.h"
#include "settings/ProfileValue.h"

#include <utility>

TSettings::TSettings(std::string section, std::string fileName)
    : FileName(std::move(fileName)), Section(std::move(section))
{}

IniDocument TSettings::Load() const
{
    std::string text;
    // On failure text stays empty, so reading an unreadable file gives the defaults.
    ReadIniText(FileName, text);
    return IniDocument::Parse(text);
}

void TSettings::Update(const std::function<void(IniDocument&)>& edit)
{
    std::string text;
    // Going on with an empty text would replace the user's whole file by the edited key alone.
    if (!ReadIniText(FileName, text))
        throw Exception("Cannot read the settings file \"" + FileName + "\"; it is left unchanged");
    IniDocument doc = IniDocument::Parse(text);
    // Taken from the document rather than from text, so a difference made by parsing alone does
    // not cause a write.
    const std::string before = doc.Text();
    edit(doc);
    const std::string after = doc.Text();
    if (after != before)
        WriteIniText(FileName, after);
}

int TSettings::ReadInt(const std::string& key, const std::string& section, int def) const
{
    // The order changes here from key, section to section, key; both are strings, so a swap would
    // still compile.
    return FetchProfileInt(Load(), section, key, def);
}

int TSettings::ReadInt(const std::string& key, int def) const
{
    return ReadInt(key, Section, def);
}

void TSettings::WriteInt(const std::string& key, const std::string& section, int value)
{
    WriteString(key, section, std::to_string(value));
}

void TSettings::WriteInt(const std::string& key, int value)
{
    WriteInt(key, Section, value);
}

std::string TSettings::ReadString(const std::string& key, const std::string& section, const std::string& def) const
{
    return FetchProfileText(Load(), section, key, def);
}

std::string TSettings::ReadString(const std::string& key, const std::string& def) const
{
    return ReadString(key, Section, def);
}

void TSettings::WriteString(const std::string& key, const std::string& section, const std::string& text)
{
    // A line break in the text would otherwise start a new line of the file, which could be read
    // as another key.
    Update([&](IniDocument& doc) { doc.Set(section, key, OneLine(text)); });
}

void TSettings::WriteString(const std::string& key, const std::string& text)
{
    WriteString(key, Section, text);
}

bool TSettings::HasSection() const
{
    return Load().HasSection(Section);
}

void TSettings::ClearSection()
{
    Update([&](IniDocument& doc) { doc.ClearSection(Section); });
}
