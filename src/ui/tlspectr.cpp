/*
 * Analyses a sound in overlapping blocks and draws its spectrum in stages, each of which can be
 * repeated without the ones before it. ComputeSpectra adds the blocks' powers up in Sums and
 * SecondSums, AverageSpectra turns these into decibel curves, and DrawSpectrum paints the curves
 * and keeps the picture in m_plot. A change of size, overlap, window or channel starts at the
 * first stage, a change of style or range at the second, and a resize only draws. The mouse
 * handlers work on m_plot: a move copies it back to the screen under a new cursor line, a click
 * adds a mark to it.
 */
#include "ui/tlspectr.h"

#include "core/MathPolicy.h"
#include "core/Numbers.h"
#include "proc/frame/ControlReader.h"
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
#include <optional>
#include <utility>
#include <vector>

TSpectrumForm* SpectrumForm = nullptr;

namespace {

// Below this power (-200 dB of full scale) a spectrum is rounding noise of a
// silent sound, or of one whose only content is its mean.
constexpr double kSilentPower = 1e-20;

// One channel of an interleaved stereo sound.
std::vector<std::int16_t> ChannelOf(const WaveSignal& sound, int channel)
{
    // GetCount covers the values of both channels: with 8 of them, channel 1 gets the 4 values at
    // 1, 3, 5 and 7.
    std::vector<std::int16_t> values(static_cast<std::size_t>(sound.GetCount() / 2));
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = sound.Data()[2 * i + channel];
    return values;
}

// The spectra of K blocks of N values, hop apart, added to sums in block
// order; false when Esc stopped it.
bool AddBlocks(const std::int16_t* values, int K, int hop, int N, double fullScale, bool hann, TSpectrumSums& sums)
{
    // The callback's false ends the analysis, and the flag carries that out to the caller. What
    // was added to sums by then stays there and is still shown.
    bool stopped = false;
    AddBlockSpectra({values, N, hop, K, fullScale, hann}, sums, [&] {
        stopped = Application->PollEscape();
        return !stopped;
    });
    return !stopped;
}

// The blocks' average level in decibels; none for silence.
std::optional<double> AverageLevel(const TSpectrumSums& sums)
{
    // The mean power per block, so the level does not depend on the sound's length: a mean of 0.01
    // gives 10 * log10(0.01) = -20 dB.
    const double variance = sums.Energy() / sums.Count();
    if (variance < kSilentPower)
        return std::nullopt;
    return 10 * MLog10(variance);
}

std::string LevelWords(const TSpectrumSums& sums)
{
    const std::optional<double> level = AverageLevel(sums);
    return level ? FloatToStrF(*level, ffFixed, 5, 1) + " dB" : std::string("silence");
}

// The sums in decibels, averaged or held at their maximum; none for silence.
std::unique_ptr<Block> Combined(const TSpectrumSums& sums, bool holdMax)
{
    // Works on a copy, which leaves the sums as powers; the style can then be switched back and
    // forth without another analysis. The maximum needs no division by the count.
    auto combined = std::make_unique<Block>(holdMax ? sums.Maximum() : sums.Sum());
    if (!holdMax)
        *combined *= 1.0 / sums.Count();
    // Tested while the values are still powers, as the limit is one; ToDecibels would otherwise
    // take the logarithm of zero for a silent sound.
    if (combined->MinMax().dMax < kSilentPower)
        return nullptr;
    combined->ToDecibels();
    return combined;
}

} // namespace

TSpectrumForm::TSpectrumForm()
{
    BuildForm();
}

void TSpectrumForm::BuildForm()
{
    SetName("SpectrumForm");
    SetCaption("Spectrum");
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 940, 480);
    OnShow = [this](TObject* s) { FormShow(s); };

    Place(TopPanel, "TopPanel", this).SetAlign(alTop);
    TopPanel.SetHeight(64);
    Place(ReadoutPanel, "ReadoutPanel", &TopPanel).SetAlign(alBottom);
    ReadoutPanel.SetHeight(26);
    ReadoutPanel.SetBevelOuter(bvNone);
    AddLabel(LevelLabel, "LevelLabel", &ReadoutPanel, "Level").SetAlign(alRight);
    // Wide enough for the levels of both channels.
    LevelLabel.SetWidth(240);
    AddLabel(Label1, "Label1", &ReadoutPanel, "");

    AddButton(EscButton, "EscButton", &TopPanel, "Esc").SetAlign(alRight);
    EscButton.SetWidth(75);
    // Cancel and Default together let both the Esc and the Enter key press this button.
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
    group(ChannelPanel, "ChannelPanel", 140);
    AddLabel(SizeLabel, "SizeLabel", &SizePanel, "&Block size");
    AddList(specSizes, "specSizes", &SizePanel, {"32", "64", "128", "256", "512", "1024", "2048", "4096", "8192"});
    // Items count from zero, so this is "256"; with the overlap's item 2, "50", the view starts
    // with blocks 128 samples apart.
    specSizes.SetItemIndex(3);
    AddLabel(OverlapLabel, "OverlapLabel", &OverlapPanel, "&Overlapped, %");
    AddList(OverlappedComboBox, "OverlappedComboBox", &OverlapPanel, {"0", "25", "50", "75"});
    OverlappedComboBox.SetItemIndex(2);
    AddLabel(RangeLabel, "RangeLabel", &RangePanel, "&Range, dB");
    AddEdit(ScaleRange, "ScaleRange", &RangePanel, "60").SetReadOnly(true);
    AddSpinner(FourieUpDown, "FourieUpDown", &RangePanel, ScaleRange, 10, 120, 10, 60);
    AddCheckBox(HammingCheckBox, "HammingCheckBox", &HammingPanel, "&Hamming", true);
    AddList(AverStyleComboBox, "AverStyleComboBox", &StylePanel, {"Averaged", "Hold-max"});
    AverStyleComboBox.SetItemIndex(0);
    AddLabel(ChannelLabel, "ChannelLabel", &ChannelPanel, "&Channel");
    AddList(ChannelComboBox, "ChannelComboBox", &ChannelPanel, {"Left", "Right", "Both"});
    ChannelComboBox.SetItemIndex(2);
    ChannelPanel.SetVisible(false);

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
    // Copies the handler just assigned, so these two lines must stay below it. Overlap and channel
    // need the same new analysis as the block size.
    OverlappedComboBox.OnChange = specSizes.OnChange;
    ChannelComboBox.OnChange = specSizes.OnChange;
    AverStyleComboBox.OnChange = [this](TObject* s) { AverStyleComboBoxChange(s); };
    ScaleRange.OnChange = [this](TObject* s) { ScaleRangeChange(s); };
    Image1.OnResize = [this](TObject* s) { Image1Resize(s); };
    Image1.OnMouseMove = [this](TObject* s, TShiftState shift, int x, int y) { Image1MouseMove(s, shift, x, y); };
    Image1.OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState shift, int x, int y) {
        Image1MouseUp(s, b, shift, x, y);
    };
}

void TSpectrumForm::ShowSound(WaveSignal& sound, int sizeIndex)
{
    // Set before ShowModal, because FormShow analyses the sound through this pointer. The sound
    // stays the caller's and must live as long as the window shows it.
    Wave = &sound;
    ChannelPanel.SetVisible(sound.m_Format.nChannels > 1);
    // An index past the end picks the largest size: 12 becomes 8, the item "8192".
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

void TSpectrumForm::AverStyleComboBoxChange(TObject*)
{
    ShowSpectrum();
}

void TSpectrumForm::ScaleRangeChange(TObject*)
{
    ShowSpectrum();
}

void TSpectrumForm::Image1Resize(TObject*)
{
    // Drawing anew replaces m_plot, so the marks set so far disappear with a resize.
    DrawSpectrum();
}

void TSpectrumForm::EscButtonClick(TObject*)
{
    Close();
}

void TSpectrumForm::ComputeSpectra()
{
    if (!Wave)
        return;
    const int N = ControlInt(specSizes);
    const double overlap = ControlFloat(OverlappedComboBox);
    // The distance between block starts: 50 % of N = 256 gives 128. The smallest, 32 at 75 %, is
    // 8, so the lists' values never make the division by hop below one by zero.
    const int hop = static_cast<int>((1 - 0.01 * overlap) * N);
    // Nothing of an earlier sound or size is kept.
    BlockSize = N;
    Sums.Reset(N / 2);
    m_emptyReason.clear();
    const int rate = static_cast<int>(Wave->m_Format.nSamplesPerSec);
    RightLabel.SetCaption(IntToStr(rate / 2) + " Hz");
    // A stereo sound's channel shown, or its left one and its right one.
    std::vector<std::int16_t> first, second;
    const std::int16_t* values = std::as_const(*Wave).Data();
    int count = Wave->GetCount();
    if (Wave->m_Format.nChannels > 1) {
        // "Left" and "Both" start with channel 0 and only "Right" with channel 1, so first holds
        // the left channel whenever second is filled.
        first = ChannelOf(*Wave, ChannelComboBox.ItemIndex() == 1 ? 1 : 0);
        if (ShowsBoth())
            second = ChannelOf(*Wave, 1);
        values = first.data();
        count = static_cast<int>(first.size());
    }
    SecondSums.Reset(N / 2);
    // At least one block and one hop must fit: with N = 256 and hop = 128, 384 samples give K = 1,
    // while fewer give 0 or less.
    const int K = (count - N) / hop;
    if (K < 1) {
        // Both sums are empty at this point, so AverageSpectra returns early and leaves this
        // reason for the readout.
        LevelLabel.SetCaption("Level");
        m_emptyReason = "The sound is too short for blocks of " + IntToStr(N);
        return;
    }

    const double fullScale = Wave->GetMaxSample();
    const bool hann = HammingCheckBox.Checked();
    // Esc during the first channel skips the second, whose sums then stay empty. That is why the
    // code after this asks SecondSums for its count and not ShowsBoth.
    if (AddBlocks(values, K, hop, N, fullScale, hann, Sums) && !second.empty())
        AddBlocks(second.data(), K, hop, N, fullScale, hann, SecondSums);

    // The blocks done, also after Esc.
    if (SecondSums.Count() > 0)
        LevelLabel.SetCaption("Aver. level L " + LevelWords(Sums) + ", R " + LevelWords(SecondSums));
    else
        LevelLabel.SetCaption(AverageLevel(Sums) ? "Aver. level " + LevelWords(Sums)
                                                 : std::string("Aver. level: silence"));
}

void TSpectrumForm::AverageSpectra()
{
    // Both curves go first, so that neither early return below leaves one from an earlier sound or
    // setting.
    Averaged.reset();
    SecondAveraged.reset();
    // The reason set by ComputeSpectra is left as it is.
    if (Sums.Count() == 0)
        return;
    const bool holdMax = AverStyleComboBox.ItemIndex() == 1;
    Averaged = Combined(Sums, holdMax);
    if (!Averaged) {
        m_emptyReason = "Silent sound: no spectrum to show";
        return;
    }
    m_emptyReason.clear();
    if (SecondSums.Count() > 0)
        SecondAveraged = Combined(SecondSums, holdMax);
}

bool TSpectrumForm::ShowsBoth() const
{
    return Wave && Wave->m_Format.nChannels > 1 && ChannelComboBox.ItemIndex() == 2;
}

void TSpectrumForm::ShowSpectrum()
{
    // The order matters: drawing needs the curves, and the readout copies m_plot, which
    // DrawSpectrum has just filled. X = 0 reads out bin 0.
    AverageSpectra();
    DrawSpectrum();
    Image1MouseMove(this, 0, 0, 0);
}

void TSpectrumForm::DrawSpectrum()
{
    if (Image1.Width() <= 0 || Image1.Height() <= 0)
        return;
    if (!Averaged) {
        ClearImage(Image1);
    } else {
        double top = Averaged->MinMax().dMax;
        if (SecondAveraged)
            top = std::max(top, SecondAveraged->MinMax().dMax);
        // The top goes up to the next multiple of ten: a peak at -13.2 dB gives ceil(-1.32) * 10 =
        // -10, and a range of 60 then puts the bottom at -70.
        PlotTop = std::ceil(0.1 * top) * 10;
        const int range = ControlInt(ScaleRange);
        PlotBottom = PlotTop - range;
        std::strncpy(Averaged->m_szYLabel, " dB", sizeof Averaged->m_szYLabel);
        if (SecondAveraged)
            PlotBlocks({{Averaged.get(), clRed}, {SecondAveraged.get(), clBlue}}, &Image1, PlotBottom, PlotTop, 10,
                       range / 10);
        else
            PlotBlock(*Averaged, &Image1, PlotBottom, PlotTop, 10, range / 10);
        const int n = BlockSize / 2;
        // The frequency of the last bin, n - 1, not half the rate: 127 * 44100 / 256 is about
        // 21878 Hz.
        const double rightHz = (n - 1) * Wave->m_Format.nSamplesPerSec / static_cast<double>(BlockSize);
        TCanvas& canvas = *Image1.Canvas();
        DrawSpectrumScales(canvas, {Image1.Width(), Image1.Height(), PlotMargin(canvas), PlotTop, range, rightHz});
    }
    // Taken before a cursor line is drawn, and for the cleared image too.
    m_plot.Assign(Image1.Picture());
}

int TSpectrumForm::BinAt(int X) const
{
    if (!Wave || !Averaged || Image1.Width() <= 0 || Image1.Height() <= 0)
        return -1;
    const int n = BlockSize / 2;
    // The nearest bin: in a picture 640 wide with n = 128, X = 100 gives 20. Positions outside the
    // picture, as a held button reports them, are clamped to bins 0 and n - 1.
    const double bin = std::floor(static_cast<double>(X) * n / Image1.Width() + 0.5);
    return static_cast<int>(std::clamp(bin, 0.0, n - 1.0));
}

std::string TSpectrumForm::FrequencyText(int bin) const
{
    const double hz = static_cast<double>(bin) * Wave->m_Format.nSamplesPerSec / BlockSize;
    return FloatToStrF(hz, ffFixed, 5, 0) + " Hz";
}

std::string TSpectrumForm::LevelText(int bin) const
{
    // Needs a curve, so callers ask BinAt first and stop at -1.
    const std::string level = FloatToStrF((*Averaged)[bin], ffFixed, 5, 1) + " dB";
    if (!SecondAveraged)
        return level;
    return "L " + level + ", R " + FloatToStrF((*SecondAveraged)[bin], ffFixed, 5, 1) + " dB";
}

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
    // Bin 0 has no multiples: k * 0 would stay below n and the loop would never end.
    if (b > 0) {
        // Power of every harmonic up to the top against the power of the bin.
        const double fundamental = MPow(10.0, level[b] / 10);
        double harmonics = 0.0;
        for (int k = 2; k * b < n; ++k)
            harmonics += MPow(10.0, level[k * b] / 10);
        const double percent = fundamental > 0 ? harmonics / fundamental * 100 : 0.0;
        // No harmonic fits below n for a bin in the upper half, and the readout then leaves the
        // figure out.
        if (harmonics != 0 && std::isfinite(percent))
            text += " harm.dist. " + FloatToStrF(percent, ffFixed, 8, 0) + " %";
    }
    Label1.SetCaption(text);

    // Wipes the cursor line of the previous move while the marks stay, as they are part of m_plot.
    Image1.Picture().Assign(m_plot);
    TCanvas& canvas = *Image1.Canvas();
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
    // The mark goes into the kept plot and not onto the screen, where the next move would wipe it;
    // the call at the end brings it to view.
    TCanvas& canvas = *m_plot.Canvas();
    const int t = PlotMargin(canvas);
    const double horizontal = static_cast<double>(Image1.Width()) / (n - 1);
    // Pixels per decibel between the margins: a height of 400 with t = 20 and a range of 60 gives
    // 6, so a level 10 dB below the top lies at 60 + 20 = 80.
    const double vertical = (Image1.Height() - 2 * t) / (PlotTop - PlotBottom);
    const int px = static_cast<int>(b * horizontal + 0.5);
    const int py = static_cast<int>((PlotTop - (*Averaged)[b]) * vertical + 0.5) + t;
    // A held button reports positions beyond the picture.
    const int y = std::clamp(Y, 0, Image1.Height() - 1);
    DrawMark(canvas, px, py, y, X <= Image1.Width() / 2, FrequencyText(b), LevelText(b));
    Image1MouseMove(this, 0, X, Y);
}
