#pragma once
// How the store reads a value: fetched into a buffer of a fixed number of
// characters with "???" standing for a missing key; a fetched text that
// contains "??" counts as missing.
#include <optional>
#include <string>
#include <string_view>

class IniDocument;

// Deliberately small: a longer stored value comes back cut, not refused, as
// settings files have always been read.
constexpr size_t kIntBuffer = 20;
constexpr size_t kTextBuffer = 260;

// The value cut to bufferSize - 1 characters (UTF-8 code points), or none.
std::optional<std::string> FetchProfileValue(const IniDocument& doc, std::string_view section, std::string_view key,
                                             size_t bufferSize);

// The text read with a buffer of 260, or def.
std::string FetchProfileText(const IniDocument& doc, std::string_view section, std::string_view key,
                             const std::string& def);
// The integer read with a buffer of 20, or def.
int FetchProfileInt(const IniDocument& doc, std::string_view section, std::string_view key, int def);

// The decimal number at the start of text: leading blanks and a sign
// allowed, no digits give 0, a number out of range saturates.
int LeadingInt(std::string_view text);

// The whole text as a decimal integer (blanks around it and a sign allowed);
// none for any other text or a number beyond int.
std::optional<int> WholeInt(std::string_view text);

// A value as one line of the file: line breaks become blanks.
std::string OneLine(std::string_view text);
