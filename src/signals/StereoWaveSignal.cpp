#include "signals/StereoWaveSignal.h"

#include "signals/EmptyPreview.h"
#include "toolkit/Canvas.h"

StereoWaveSignal::StereoWaveSignal(TCanvas* canvas) : WaveSignal(canvas)
{
    m_Format.wFormatTag = WAVE_FORMAT_PCM;
    m_Format.nChannels = 2;
    m_Format.nSamplesPerSec = 44100;
    m_Format.nAvgBytesPerSec = 176400;
    m_Format.nBlockAlign = 4;
    m_Format.wBitsPerSample = 16;
    m_Format.cbSize = 0;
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

void StereoWaveSignal::LoadFromFile(const std::string& path) { LoadWav(path, true); }
