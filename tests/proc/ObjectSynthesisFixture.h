#pragma once
// The surroundings of the two object syntheses, and pictures drawn for them.
#include "proc/ProcFixture.h"

#include <cstdint>
#include <vector>

class ObjectSynthesisTest : public ProcTest {
protected:
    bool RunThreads(PictureSignal& picture);
    bool RunVibrations(PictureSignal& picture);
    std::vector<double> Samples() const { return Channel(sound, 0, 1); }
    // The sound holds floats normalised, within one step of 16 bits.
    void ExpectSamplesOf(const std::vector<float>& floats) const;

    WaveSignal sound{nullptr};
};

struct TPlainWalk {
    int N;
    bool rowsByBlock; // Threads: the top N rows, N = rows; Vibrations: every row
    float sweepStep; // 0: rows drawn at random
    bool colours;
    bool quint;
};
// The column walk step by step with the object primitives at the default
// smoothing, the order of the draws and the arithmetic a conversion keeps.
std::vector<float> PlainObjectWalk(PictureSignal& picture, const TPlainWalk& how);

// Selects the item of a size list.
void SelectSize(TComboBox& sizes, int size);
// Sets pixel (x, y), y counted from the bottom.
void PaintFromBottom(PictureSignal& picture, int x, int y, std::uint32_t colour);
// Largest absolute value of samples from .. to-1.
double PeakOf(const std::vector<double>& samples, std::size_t from, std::size_t to);
// Windowed power of bins 0..N/2-1 of samples offset..offset+N-1.
std::vector<double> WindowedPowerOf(const std::vector<double>& samples, int offset, int N);
// Bins whose power lies within dB of the largest and that are local maxima.
std::vector<int> PeaksWithin(const std::vector<double>& power, double dB);
