#pragma once
// A sound that keeps every channel of its file: 44100 Hz, two channels, 16 bits
// until loaded.
#include "signals/WaveSignal.h"

class StereoWaveSignal : public WaveSignal {
public:
    explicit StereoWaveSignal(TCanvas* canvas);

    // Left channel in the upper half, right in the lower.
    void Draw(TCanvas* canvas = nullptr) override;
    bool LoadFromFile(const std::string& path) override;
    std::unique_ptr<TSignalBase> Copy(TCanvas* canvas, TCanvas* canvas2) const override;
    // Every channel, whatever the channel given.
    bool LoadChannelFromFile(const std::string& path, int channel) override;
};
