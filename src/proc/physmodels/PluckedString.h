#pragma once
// The plucked string: a burst of low-frequency noise circulating in a delay
// line one carrier period long, smoothed by feedback from the last output;
// a slow sine may swing the delay length (vibrato).
#include "proc/physmodels/TVarDelay.h"

struct TPluckParams {
    float fs; // sampling frequency, Hz
    float fc; // carrier, Hz
    float fm; // vibrato rate, Hz
    float am; // vibrato depth, Hz; 0 for none
    float k1; // feedback coefficients; only their sum matters
    float k2;
};

class TPluckedString {
public:
    // trunc(fs / fc); false when it is beyond the line's longest length.
    static bool DelayLength(float fs, float fc, int& L);

    // Draws the burst from the program-wide generator; L from DelayLength.
    TPluckedString(const TPluckParams& params, int L);

    // The next output sample; EOverflow when the tone grows beyond the double range.
    double Next();
    int Length() const { return m_line.Length(); }

private:
    static TVarDelay MakeLine(int L);

    TPluckParams m_p;
    TVarDelay m_line;
    double m_y = 0.0;
    int m_i = 0;
};
