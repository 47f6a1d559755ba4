#pragma once
// Block routines used by the conversions: gap filling, maxima, polar
// conversion and direct convolution.
#include "core/Block.h"

// Zero elements between two non-zero ones become the straight line between them.
void FillZeroGaps(Block& block);
// Zero elements between two non-zero ones become a smoothstep curve; with
// bCyclic the block is one period and the outer gaps are filled too.
void FillZeroGapsSmooth(Block& block, bool bCyclic);
// Element-wise maximum; bOper must be at least as long as block.
void MaxWith(Block& block, const Block& bOper);
// result := 2*nk elements: cos(phase)*mag, then -sin(phase)*mag; phase in degrees.
void PolarToComplex(Block& result, const Block& magnitude, const Block& bPhase);

// Progress and cancellation hook of Convolve: false stops it.
using ConvolveCallback = bool (*)(void* userValue);
// Direct convolution in place with the kernel centred at K/2 (elements outside
// the kernel read as 0); the callback runs about nCalls times, every
// L/nCalls elements.
void Convolve(Block& block, const Block& kernel, ConvolveCallback callback, void* userValue, int nCalls);
