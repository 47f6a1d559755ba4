/*
 * Shows and loads a sound with its channels kept apart. Loading goes through the base class's
 * LoadWav with keepChannels set, which leaves the samples interleaved; drawing then picks channel
 * 0 or 1 out of them.
 */
#include "signals/StereoWaveSignal.h"

#include "signals/EmptyPreview.h"
#include "toolkit/Canvas.h"

StereoWaveSignal::StereoWaveSignal(TCanvas* canvas) : WaveSignal(canvas)
{
    m_Format = Pcm16Format(44100, 2);
}

void StereoWaveSignal::Draw(TCanvas* canvas)
{
    TCanvas* target = TargetCanvas(canvas);
    if (!target)
        return;
    if (GetCount() == 0) {
        DrawEmptyPreview(*target);
        return;
    }
    const TRect r = target->ClipRect();
    DrawChannel(*target, r.Left, r.Top, r.Right, r.Bottom / 2, 0);
    DrawChannel(*target, r.Left, r.Bottom / 2, r.Right, r.Bottom, 1);
}

bool StereoWaveSignal::LoadFromFile(const std::string& path)
{
    return LoadWav(path, true);
}

bool StereoWaveSignal::LoadChannelFromFile(const std::string& path, int)
{
    // With the channels kept there is no single one to choose, so the argument is dropped.
    return LoadFromFile(path);
}
