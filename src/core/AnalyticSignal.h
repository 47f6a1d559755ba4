#pragma once
// The analytic signal of a frame: the frame plus i times its Hilbert
// transform, as a magnitude and an instantaneous frequency.
#include "core/Block.h"

// x: N samples (N a power of two), left as they were. magnitude and frequency
// (N elements each, dmTime) receive sqrt(x^2 + y^2) and
// (x * dy - y * dx) / (x^2 + y^2) in radians per sample, 0 where the
// magnitude is 0, y being the Hilbert transform and dx, dy the backward
// differences (0 at element 0). The DC and Nyquist bins do not reach y.
void AnalyticSignal(const Block& x, Block& magnitude, Block& frequency);
