#include "proc/InvFourieProc.h"

#include "core/BloFft.h"
#include "core/Block.h"
#include "core/MathPolicy.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "proc/CommonControls.h"
#include "proc/InvFourieControls.h"
#include "proc/UnitProgress.h"
#include "signals/PictureSignal.h"
#include "signals/StereoWaveSignal.h"
#include "toolkit/Application.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace {

constexpr double DegreesToRadians = 0.017453292519943295;

// The periodic Hann window scaled by 1/sqrt(N), as the inverse transform of
// its two-bin spectrum.
void MakeSynthesisWindow(Block& window)
{
    window.Fill(0.0);
    window[0] = 1.0;
    window[1] = -0.5;
    window.m_eDomain = dmComp;
    FftInverse(window);
}

// The frequency shift as a whole number of rows, truncated toward zero;
// a shift of n rows or more moves everything out.
int ShiftInRows(float shiftHz, float rowSpacing, int n)
{
    if (rowSpacing == 0.0f)
        return 0;
    const float rows = shiftHz / rowSpacing;
    if (std::isnan(rows))
        return 0;
    if (std::fabs(rows) >= static_cast<float>(n))
        return rows < 0.0f ? -n : n;
    return static_cast<int>(rows);
}

// to[i] := from[i - shift], 0 where that lies outside 0..n-1.
template <typename T>
void ShiftRows(const T* from, T* to, int n, int shift)
{
    for (int i = 0; i < n; ++i) {
        const int source = i - shift;
        to[i] = source >= 0 && source < n ? from[source] : T(0);
    }
}

// Cosine and sine of the whole degrees 0..359 that the phases take.
class TPhaseTable {
public:
    TPhaseTable()
    {
        for (int d = 0; d < 360; ++d) {
            m_cos[d] = MCos(d * DegreesToRadians);
            m_sin[d] = MSin(d * DegreesToRadians);
        }
    }
    double Cos(int degrees) const { return m_cos[degrees]; }
    double Sin(int degrees) const { return m_sin[degrees]; }

private:
    double m_cos[360];
    double m_sin[360];
};

int RateOf(float rate)
{
    if (rate >= static_cast<float>(INT_MAX))
        return INT_MAX;
    if (rate <= static_cast<float>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(rate);
}

} // namespace

InvFourieProc::InvFourieProc(TSignalBase* source, TSignalBase* result, TCommonControls& common,
                             TInvFourieControls& controls)
    : TProcessor(source, result), m_common(common), m_controls(controls)
{
    TL_ASSERT(dynamic_cast<PictureSignal*>(Source));
    TL_ASSERT(dynamic_cast<WaveSignal*>(Result));
}

bool InvFourieProc::Process()
{
    WaveSignal* wav = dynamic_cast<WaveSignal*>(Result);
    PictureSignal* pic = dynamic_cast<PictureSignal*>(Source);
    TL_ASSERT(wav && pic);
    if (!pic->GetBitmap() || pic->GetWidth() <= 0 || pic->GetHeight() <= 0) {
        Application->ShowError("Empty data!");
        return false;
    }
    const bool negative = !m_common.SpeedButton1.Down();
    const bool decibels = m_controls.InvFourieLog.Checked();
    const int channels = m_controls.InvFourStereo.Checked() && dynamic_cast<StereoWaveSignal*>(wav) ? 2 : 1;
    const int n = StrToInt(m_controls.InvFourieSizes.Text());
    const int N = 2 * n;
    const int width = pic->GetWidth();

    const float shiftHz = ReadFloat(m_controls.InvFourieTransposeEdit.Text());
    const float range = ReadFloat(m_controls.InvFourieRange.Text());
    const float rate = ReadFloat(m_controls.InvFourieSampling.Text());
    const int shift = ShiftInRows(shiftHz, rate / static_cast<float>(N), n);

    Block window(N);
    MakeSynthesisWindow(window);
    Block magnitude(n);
    Block raw(n);
    Block mask(n);
    Block frame(N);
    std::vector<double> overlap(n);
    const int rowsRead = std::min(pic->GetHeight(), n);
    for (int i = 0; i < n; ++i)
        mask[i] = i - shift >= 0 && i - shift < rowsRead ? 1.0 : 0.0;

    // Colour components of a column as read, and shifted; only for stereo output.
    const bool stereo = channels == 2;
    std::vector<float> readRed, readGreen, readBlue, red, blue;
    if (stereo) {
        for (std::vector<float>* colour : {&readRed, &readGreen, &readBlue, &red, &blue})
            colour->assign(n, 0.0f);
    }

    const TPhaseTable phaseTable;
    std::vector<int> phase(n);
    for (int i = 0; i < n; ++i)
        phase[i] = Random31() % 360;

    // Columns left out by Esc stay silent.
    std::vector<float> output(static_cast<std::size_t>(channels) * n * width, 0.0f);
    TUnitProgress progress(m_common.ProgressBar1, width * channels);
    bool stopped = false;
    double* mag = magnitude.Data();
    double* f = frame.Data();
    for (int j = 0; j < channels && !stopped; ++j) {
        std::fill(overlap.begin(), overlap.end(), 0.0);
        for (int k = 0; k < width && !stopped; ++k) {
            float* redTo = stereo && shift == 0 ? red.data() : readRed.data();
            float* blueTo = stereo && shift == 0 ? blue.data() : readBlue.data();
            Block& readTo = shift == 0 ? magnitude : raw;
            if (stereo)
                pic->ReadColumn(readTo, k, blueTo, readGreen.data(), redTo);
            else
                pic->ReadColumn(readTo, k);
            if (shift != 0) {
                ShiftRows(raw.Data(), mag, n, shift);
                if (stereo) {
                    ShiftRows(readRed.data(), red.data(), n, shift);
                    ShiftRows(readBlue.data(), blue.data(), n, shift);
                }
            }
            if (stereo) {
                const float* component = j == 0 ? red.data() : blue.data();
                std::copy(component, component + n, mag);
            }
            if (negative) {
                for (int i = 0; i < n; ++i)
                    mag[i] = mask[i] - mag[i];
            }
            if (decibels) {
                magnitude *= range;
                magnitude += -range;
                magnitude.FromDecibels();
            }

            // Over a hop of n samples bin i turns by 180*i degrees: odd rows by
            // half a turn (back or on, alike modulo a whole turn).
            for (int i = 1; i < n; i += 2)
                phase[i] = (phase[i] + 180) % 360;
            for (int i = 0; i < n; ++i) {
                f[i] = phaseTable.Cos(phase[i]) * mag[i];
                f[n + i] = -phaseTable.Sin(phase[i]) * mag[i];
            }
            frame.m_eDomain = dmComp;
            FftInverse(frame);
            frame *= window;

            float* out = output.data() + static_cast<std::size_t>(k) * n * channels + j;
            for (int i = 0; i < n; ++i) {
                out[static_cast<std::size_t>(i) * channels] = static_cast<float>(f[i] + overlap[i]);
                overlap[i] = f[n + i];
            }
            stopped = progress.StepAndPollEscape();
        }
    }

    wav->SetLength(static_cast<int>(output.size()));
    wav->SetFromFloats(output.data(), RateOf(rate), channels);
    return true;
}
