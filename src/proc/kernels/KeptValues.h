#pragma once
// How much a conversion may keep between its two passes (the spectra of
// "Fourie", the samples of "Inverse Fourie"). Within the limit they are kept;
// beyond it they are computed again in the second pass, so that memory
// follows the sound and the picture rather than growing with a store of its
// own. Either way the results are the same.
#include <cstddef>

// 64 MiB unless set.
std::size_t KeptValuesLimit();
void SetKeptValuesLimit(std::size_t bytes);
