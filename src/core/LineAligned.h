#pragma once
// Arrays that start on a cache line: vectors of them do not straddle two
// lines, and arrays that threads write side by side share none.
#include <cstddef>
#include <memory>
#include <new>

inline constexpr std::size_t CacheLineBytes = 64;

struct TLineAlignedDelete {
    template <class T> void operator()(T* values) const
    {
        ::operator delete[](values, std::align_val_t{CacheLineBytes});
    }
};

template <class T> using TLineAligned = std::unique_ptr<T[], TLineAlignedDelete>;

// count values, left uninitialised as make_unique_for_overwrite leaves them.
template <class T> TLineAligned<T> MakeLineAligned(std::size_t count)
{
    return TLineAligned<T>(new (std::align_val_t{CacheLineBytes}) T[count]);
}
