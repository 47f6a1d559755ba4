/*
 * Shows the averaged or peak-held power spectrum of a sound in a modal window, with a readout at
 * the mouse and marks left by clicks. Data passes three stages: ComputeSpectra sums the block
 * spectra into Sums, AverageSpectra turns Sums into the decibel curve Averaged, and DrawSpectrum
 * plots that curve and keeps a copy in m_plot. A change of block size, overlap or Hamming restarts
 * at the first stage, a change of style or range reuses Sums, and a resize repeats just the
 * drawing. Averaged is null when there is no curve, and the readout then shows m_emptyReason.
 */
#include "ui/TSpectrumForm.h"

#include "core/MathPolicy.h"
#include "core/Numbers.h"
#include "proc/ParamChecks.h"
#include "signals/PlotBlock.h"
#include "signals/WaveSignal.h"
#include "toolkit/Application.h"
#include "toolkit/Canvas.h"
#include "toolkit/FormDescription.h"
#include "ui/ClearImage.h"
#include "ui/SpectrumPlot.h"

#include <algorithm>
#include <cmath>
#include <cstring>

TSpectrumForm* SpectrumForm = nullptr;

namespace {

// Below this power (-200 dB of full scale) a spectrum is rounding noise of a
// silent sound, or of one whose only content is its mean.
constexpr double kSilentPower = 1e-20;

} // namespace

TSpectrumForm::TSpectrumForm() { BuildForm(); }

void TSpectrumForm::BuildForm()
{
    SetName("SpectrumForm");
    SetCaption("Spectrum");
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 800, 480);
    OnShow = [this](TObject* s) { FormShow(s); };

    Place(TopPanel, "TopPanel", this).SetAlign(alTop);
    TopPanel.SetHeight(64);
    Place(ReadoutPanel, "ReadoutPanel", &TopPanel).SetAlign(alBottom);
    ReadoutPanel.SetHeight(26);
    ReadoutPanel.SetBevelOuter(bvNone);
    AddLabel(LevelLabel, "LevelLabel", &ReadoutPanel, "Level").SetAlign(alRight);
    LevelLabel.SetWidth(170);
    AddLabel(Label1, "Label1", &ReadoutPanel, "");

    AddButton(EscButton, "EscButton", &TopPanel, "Esc").SetAlign(alRight);
    EscButton.SetWidth(75);
    EscButton.SetCancel(true);
    EscButton.SetDefault(true);
    EscButton.OnClick = [this](TObject* s) { EscButtonClick(s); };

    const auto group = [this](TPanel& panel, const char* name, int width) {
        Place(panel, name, &TopPanel).SetAlign(alLeft);
        panel.SetWidth(width);
        panel.SetBevelOuter(bvNone);
    };
    group(SizePanel, "SizePanel", 160);
    group(OverlapPanel, "OverlapPanel", 170);
    group(RangePanel, "RangePanel", 150);
    group(HammingPanel, "HammingPanel", 100);
    group(StylePanel, "StylePanel", 120);
    AddLabel(SizeLabel, "SizeLabel", &SizePanel, "&Block size");
    AddList(specSizes, "specSizes", &SizePanel, {"32", "64", "128", "256", "512", "1024", "2048", "4096", "8192"});
    specSizes.SetItemIndex(3);
    AddLabel(OverlapLabel, "OverlapLabel", &OverlapPanel, "&Overlapped, %");
    AddList(OverlappedComboBox, "OverlappedComboBox", &OverlapPanel, {"0", "25", "50", "75"});
    OverlappedComboBox.SetItemIndex(2);
    AddLabel(RangeLabel, "RangeLabel", &RangePanel, "&Range, dB");
    AddEdit(ScaleRange, "ScaleRange", &RangePanel, "60").SetReadOnly(true);
    AddSpinner(FourieUpDown, "FourieUpDown", &RangePanel, ScaleRange, 10, 120, 10, 60);
    AddCheckBox(HammingCheckBox, "HammingCheckBox", &HammingPanel, "&Hamming", true);
    // The order of the items matters: AverageSpectra takes index 1 as Hold-max.
    AddList(AverStyleComboBox, "AverStyleComboBox", &StylePanel, {"Averaged", "Hold-max"});
    AverStyleComboBox.SetItemIndex(0);

    Place(AxisPanel, "AxisPanel", this).SetAlign(alBottom);
    AxisPanel.SetHeight(20);
    AddLabel(LeftLabel, "LeftLabel", &AxisPanel, "0").SetAlign(alLeft);
    LeftLabel.SetWidth(60);
    AddLabel(RightLabel, "RightLabel", &AxisPanel, "-----").SetAlign(alRight);
    RightLabel.SetWidth(90);
    RightLabel.SetAlignment(taRightJustify);

    Place(Image1, "Image1", this).SetAlign(alClient);
    Image1.SetCursor(crCross);
    ShowHintText(Image1, "Click to mark a point");

    // The handlers come last: setting the defaults fires none of them.
    HammingCheckBox.OnClick = [this](TObject* s) { HammingCheckBoxClick(s); };
    specSizes.OnChange = [this](TObject* s) { specSizesChange(s); };
    // A new overlap changes the step between blocks, so it needs the same full computation as a
    // new size.
    OverlappedComboBox.OnChange = specSizes.OnChange;
    AverStyleComboBox.OnChange = [this](TObject* s) { AverStyleComboBoxChange(s); };
    ScaleRange.OnChange = [this](TObject* s) { ScaleRangeChange(s); };
    Image1.OnResize = [this](TObject* s) { Image1Resize(s); };
    Image1.OnMouseMove = [this](TObject* s, TShiftState shift, int x, int y) { Image1MouseMove(s, shift, x, y); };
    Image1.OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState shift, int x, int y) {
        Image1MouseUp(s, b, shift, x, y);
    };
}

// FormShow does the computing once ShowModal opens the window, so the sound and the size are set
// before it. A negative sizeIndex leaves the size as it was, and one past the list is cut to the
// last item: 20 becomes 8, the entry 8192.
void TSpectrumForm::ShowSound(WaveSignal& sound, int sizeIndex)
{
    Wave = &sound;
    if (sizeIndex >= 0)
        specSizes.SetItemIndex(std::min(sizeIndex, specSizes.Items().Count() - 1));
    ShowModal();
}

void TSpectrumForm::FormShow(TObject*)
{
    ComputeSpectra();
    ShowSpectrum();
}

void TSpectrumForm::HammingCheckBoxClick(TObject*)
{
    ComputeSpectra();
    ShowSpectrum();
}

void TSpectrumForm::specSizesChange(TObject*)
{
    ComputeSpectra();
    ShowSpectrum();
}

// Sums holds both the sum and the maximum, so a change of style needs no new pass over the sound.
void TSpectrumForm::AverStyleComboBoxChange(TObject*) { ShowSpectrum(); }

void TSpectrumForm::ScaleRangeChange(TObject*) { ShowSpectrum(); }

void TSpectrumForm::Image1Resize(TObject*) { DrawSpectrum(); }

void TSpectrumForm::EscButtonClick(TObject*) { Close(); }

void TSpectrumForm::ComputeSpectra()
{
    if (!Wave)
        return;
    const int N = ControlInt(specSizes);
    const double overlap = ControlFloat(OverlappedComboBox);
    // Distance between the starts of two blocks: 256 samples with 50 % overlap give 128. The list
    // ends at 75 %, so hop stays above zero and can be divided by below.
    const int hop = static_cast<int>((1 - 0.01 * overlap) * N);
    // Nothing of an earlier sound or size is kept.
    BlockSize = N;
    Sums.Reset(N / 2);
    m_emptyReason.clear();
    const int rate = static_cast<int>(Wave->m_Format.nSamplesPerSec);
    RightLabel.SetCaption(IntToStr(rate / 2) + " Hz");
    const int K = (Wave->GetCount() - N) / hop;
    // Sums stays empty on this path, so the ShowSpectrum that follows clears the picture and puts
    // the reason into Label1.
    if (K < 1) {
        LevelLabel.SetCaption("Level");
        m_emptyReason = "The sound is too short for blocks of " + IntToStr(N);
        return;
    }

    const TSoundBlocks blocks{Wave->Data(), N, hop, K, static_cast<double>(Wave->GetMaxSample()), HammingCheckBox.Checked()};
    // The callback tells whether to go on. It turns false once Esc is pressed, and the blocks
    // summed until then remain the result.
    AddBlockSpectra(blocks, Sums, [] { return !Application->PollEscape(); });

    // The blocks done, also after Esc.
    const double variance = Sums.Energy() / Sums.Count();
    // The level comes from the energy per block, whichever style is chosen: 0.01 reads as -20.0
    // dB. Silence is tested first because zero has no finite logarithm.
    LevelLabel.SetCaption(variance < kSilentPower
                              ? std::string("Aver. level: silence")
                              : "Aver. level " + FloatToStrF(10 * MLog10(variance), ffFixed, 5, 1) + " dB");
}

void TSpectrumForm::AverageSpectra()
{
    Averaged.reset();
    // The reason ComputeSpectra left in m_emptyReason stands.
    if (Sums.Count() == 0)
        return;
    const bool holdMax = AverStyleComboBox.ItemIndex() == 1;
    auto combined = std::make_unique<Block>(holdMax ? Sums.Maximum() : Sums.Sum());
    if (!holdMax)
        *combined *= 1.0 / Sums.Count();
    // Compared while the values are still powers; after ToDecibels the threshold would no longer
    // fit them.
    if (combined->MinMax().dMax < kSilentPower) {
        m_emptyReason = "Silent sound: no spectrum to show";
        return;
    }
    m_emptyReason.clear();
    combined->ToDecibels();
    Averaged = std::move(combined);
}

void TSpectrumForm::ShowSpectrum()
{
    AverageSpectra();
    DrawSpectrum();
    // The redraw wiped the cursor line and the old readout no longer applies. A move to X 0 puts
    // both at bin 0, or shows m_emptyReason when there is no curve.
    Image1MouseMove(this, 0, 0, 0);
}

void TSpectrumForm::DrawSpectrum()
{
    if (Image1.Width() <= 0 || Image1.Height() <= 0)
        return;
    if (!Averaged) {
        ClearImage(Image1);
    } else {
        // The top is the peak rounded up to a multiple of 10 dB: -13.2 gives ceil(-1.32) = -1, so
        // -10. With a range of 60 the bottom is -70, and range / 10 is 6.
        PlotTop = std::ceil(0.1 * Averaged->MinMax().dMax) * 10;
        const int range = ControlInt(ScaleRange);
        PlotBottom = PlotTop - range;
        std::strncpy(Averaged->m_szYLabel, " dB", sizeof Averaged->m_szYLabel);
        PlotBlock(*Averaged, &Image1, PlotBottom, PlotTop, 10, range / 10);
        const int n = BlockSize / 2;
        // The right edge stands for the last bin, n - 1, and not for half the rate: at 44100 Hz
        // with blocks of 256 it is 127 * 44100 / 256, about 21878 Hz.
        const double rightHz = (n - 1) * Wave->m_Format.nSamplesPerSec / static_cast<double>(BlockSize);
        TCanvas& canvas = *Image1.Canvas();
        DrawSpectrumScales(canvas, {Image1.Width(), Image1.Height(), PlotMargin(canvas), PlotTop, range, rightHz});
    }
    // Kept without the cursor line, as the ground that Image1MouseMove restores. A new drawing
    // replaces it, and the marks on it go too.
    m_plot.Assign(Image1.Picture());
}

// Returns -1 when there is no curve or no picture area. Callers test for it before they touch
// Averaged or Wave, which may be null then.
int TSpectrumForm::BinAt(int X) const
{
    if (!Wave || !Averaged || Image1.Width() <= 0 || Image1.Height() <= 0)
        return -1;
    const int n = BlockSize / 2;
    // Rounds to the nearest bin: X 100 in a width of 640 with 128 bins gives 20.5, floored to 20.
    // The clamp keeps positions outside the picture on the first or last bin.
    const double bin = std::floor(static_cast<double>(X) * n / Image1.Width() + 0.5);
    return static_cast<int>(std::clamp(bin, 0.0, n - 1.0));
}

// Needs a bin from BinAt, which has checked Wave. Bins lie rate / BlockSize apart, so bin 20 at
// 44100 Hz with blocks of 256 reads 3445 Hz.
std::string TSpectrumForm::FrequencyText(int bin) const
{
    const double hz = static_cast<double>(bin) * Wave->m_Format.nSamplesPerSec / BlockSize;
    return FloatToStrF(hz, ffFixed, 5, 0) + " Hz";
}

std::string TSpectrumForm::LevelText(int bin) const { return FloatToStrF((*Averaged)[bin], ffFixed, 5, 1) + " dB"; }

void TSpectrumForm::Image1MouseMove(TObject*, TShiftState, int X, int)
{
    const int b = BinAt(X);
    if (b < 0) {
        Label1.SetCaption(m_emptyReason);
        return;
    }
    const Block& level = *Averaged;
    const int n = BlockSize / 2;
    std::string text = "[" + IntToStr(b) + "]  " + FrequencyText(b) + " " + LevelText(b);
    // Bin 0 must stay out: k * 0 never reaches n, so the loop below would not end.
    if (b > 0) {
        // Power of every harmonic up to the top against the power of the bin.
        const double fundamental = MPow(10.0, level[b] / 10);
        double harmonics = 0.0;
        // For bin 20 of 128 this adds bins 40, 60, 80, 100 and 120. Decibels cannot be summed, so
        // each level is turned back into a power: one harmonic at -40 dB against -20 dB is 0.0001
        // / 0.01, or 1 %.
        for (int k = 2; k * b < n; ++k)
            harmonics += MPow(10.0, level[k * b] / 10);
        const double percent = fundamental > 0 ? harmonics / fundamental * 100 : 0.0;
        if (harmonics != 0 && std::isfinite(percent))
            text += " harm.dist. " + FloatToStrF(percent, ffFixed, 8, 0) + " %";
    }
    Label1.SetCaption(text);

    // Wipes the cursor line of the previous move. Without it, lines would pile up across the
    // picture.
    Image1.Picture().Assign(m_plot);
    TCanvas& canvas = *Image1.Canvas();
    // Spreads the bins over n - 1 gaps, matching rightHz: in 640 pixels, bin 20 of 128 lands at
    // 101 and bin 127 at 640.
    const int px = static_cast<int>(b * static_cast<double>(Image1.Width()) / (n - 1) + 0.5);
    DrawCursorLine(canvas, {Image1.Width(), Image1.Height(), PlotMargin(canvas), PlotTop, 0, 0.0}, px,
                   FrequencyText(b) + "  " + LevelText(b));
}

void TSpectrumForm::Image1MouseUp(TObject*, TMouseButton, TShiftState, int X, int Y)
{
    const int b = BinAt(X);
    if (b < 0)
        return;
    const int n = BlockSize / 2;
    // Marks are drawn into m_plot and not into the picture, so they outlive the next mouse move.
    // The call at the end brings them to the screen.
    TCanvas& canvas = *m_plot.Canvas();
    const int t = PlotMargin(canvas);
    const double horizontal = static_cast<double>(Image1.Width()) / (n - 1);
    // Pixels per dB between the margins. A height of 340 with margins of 20 and a range of 60 dB
    // gives 5, so a level 10 dB below PlotTop lands at 50 + 20 = 70.
    const double vertical = (Image1.Height() - 2 * t) / (PlotTop - PlotBottom);
    const int px = static_cast<int>(b * horizontal + 0.5);
    const int py = static_cast<int>((PlotTop - (*Averaged)[b]) * vertical + 0.5) + t;
    // A held button reports positions beyond the picture.
    const int y = std::clamp(Y, 0, Image1.Height() - 1);
    DrawMark(canvas, px, py, y, X <= Image1.Width() / 2, FrequencyText(b), LevelText(b));
    Image1MouseMove(this, 0, X, Y);
}
