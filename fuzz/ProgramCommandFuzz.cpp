// The split of an application entry on arbitrary text: whenever there is a
// program to start, the file is handed to it.
#include "ui/ProgramCommand.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string entry(reinterpret_cast<const char*>(data), size);
    const std::string file = "/nonexistent-tonalux/tl_temp.bmp";
    const std::vector<std::string> words = ProgramCommand(entry, file);
    if (words.empty())
        return 0;
    if (std::find(words.begin(), words.end(), file) == words.end())
        __builtin_trap();
    return 0;
}
