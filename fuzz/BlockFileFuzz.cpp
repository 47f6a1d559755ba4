// Block::ReadFromFile on arbitrary bytes: no out-of-bounds access, no
// allocation beyond what the file holds and the zeros it may lack.
#include "FuzzInputFile.h"

#include "core/Block.h"
#include "core/BlockFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TFuzzInputFile input(data, size, ".env");
    const std::string& path = input.Path();
    BlockFileHeader header;
    ReadBlockHeader(path, header);
    Block block;
    if (block.ReadFromFile(path) && block.GetSize() > static_cast<std::int64_t>(size / 8) + kMaxMissingBlockElements)
        __builtin_trap();
    block.ReadFromFile(path, 1, -1);
    block.ReadFromFile(path, 2, 3);
    return 0;
}
