#pragma once
// A conversion's surroundings on the headless platform: every control set
// of the tab table described with its defaults, a window that records its cursor, and signals
// built in memory.
#include "proc/frame/ConversionInputs.h"
#include "proc/frame/TabTable.h"
#include "signals/PictureSignal.h"
#include "signals/WaveSignal.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

// Remembers whether it shows the wait cursor and the files it was asked a
// channel for, answering Channel.
struct TRecordingWindow : TConversionWindow {
    bool ShowsWaitCursor() const override { return Waiting; }
    void ShowWaitCursor(bool Wait) override { Waiting = Wait; }
    int ConvolutionChannel(const std::string& path) override
    {
        ChannelAsked.push_back(path);
        return Channel;
    }
    bool Waiting = false;
    int Channel = 0;
    std::vector<std::string> ChannelAsked;
};

class ProcTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The last message box, as "Title: text"; empty without one.
    std::string LastMessage() const;

    TScriptedPlatform platform;
    // Every set with the window, as a conversion is given them.
    TConversionInputs Inputs();

    TControl panel;
    // One page for each row of the tab table, each described as the window does.
    std::vector<std::unique_ptr<TControl>> pages;
    TControlSets controls;
    // The sets by the names the tests know them by.
    TCommonControls& common = controls;
    TFourieControls& fourie = controls;
    TInvFourieControls& invFourie = controls;
    TMusicalControls& musical = controls;
    TStereoControls& stereo = controls;
    TFilterControls& filter = controls;
    TThreadsControls& threads = controls;
    TVibrationsControls& vibrations = controls;
    TMorphControls& morph = controls;
    TConvControls& conv = controls;
    TModelsControls& models = controls;
    TPhysModelsControls& physModels = controls;
    TShuffleControls& shuffle = controls;
    TEnvelopeControls& envelopes = controls;
    TInvEnvelopeControls& invEnvelopes = controls;
    TRecordingWindow window;
    std::unique_ptr<MorphCoeffs> morphCurve;
    std::unique_ptr<MorphCoeffs> profileCurve;
};

// Samples of amplitude * sin(2 pi * cycles * t / period), rounded.
std::vector<double> Tone(int count, double amplitude, double cycles, int period);
std::vector<double> Sum(const std::vector<double>& a, const std::vector<double>& b);
// Interleaves two channels of equal length.
std::vector<double> Interleave(const std::vector<double>& left, const std::vector<double>& right);

// A mono sound, or a stereo one (interleaved samples) when stereo is set.
std::unique_ptr<WaveSignal> MakeSound(const std::vector<double>& samples, int rate, bool stereo = false);
// Samples of channel ch of a sound with the given number of channels, as doubles.
std::vector<double> Channel(const WaveSignal& sound, int ch, int channels);

// A picture of one colour (0xRRGGBB).
std::unique_ptr<PictureSignal> MakePicture(int width, int height, std::uint32_t colour);
// Paints row y counted from the bottom.
void PaintRowFromBottom(PictureSignal& picture, int y, std::uint32_t colour);
// 0xRRGGBB of a pixel, y from the top.
std::uint32_t PixelAt(PictureSignal& picture, int x, int y);
int Red(std::uint32_t pixel);
int Green(std::uint32_t pixel);
int Blue(std::uint32_t pixel);

// Power of bins 0..N/2-1 of samples offset..offset+N-1 (no window).
std::vector<double> PowerSpectrumOf(const std::vector<double>& samples, int offset, int N);
// The bin with the most power.
int PeakBin(const std::vector<double>& power);
