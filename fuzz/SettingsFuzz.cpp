// The settings file's reader on arbitrary text: every lookup answers, a key
// that was set reads back, and the written text reads the same again.
#include "settings/IniDocument.h"
#include "settings/ProfileValue.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

std::string Trimmed(const std::string& s)
{
    const char* blanks = " \t\v\f\r";
    const size_t first = s.find_first_not_of(blanks);
    return first == std::string::npos ? std::string() : s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    IniDocument doc = IniDocument::Parse(text);
    for (const char* key : {"FourieRange", "FormulaeEdit", "1"}) {
        FetchProfileText(doc, "Fourie", key, "default");
        FetchProfileInt(doc, "Fourie", key, 0);
    }
    const std::string value = OneLine(text.substr(0, 300));
    doc.Set("Fourie", "FourieRange", value);
    doc.ClearSection("Image Applications");
    const IniDocument again = IniDocument::Parse(doc.Text());
    if (doc.Find("Fourie", "FourieRange") != Trimmed(value) || again.Text() != doc.Text() ||
        again.Find("Fourie", "FourieRange") != Trimmed(value))
        __builtin_trap();
    return 0;
}
