#pragma once
// The spectrum view: the long-term spectrum of a sound in decibels, averaged
// over overlapping blocks or held at each bin's maximum, with a readout of
// frequency, level and harmonic distortion and marks on the plot. Of a stereo
// sound it shows the left, the right or both channels, left red, right blue.
#include "toolkit/Bitmap.h"
#include "toolkit/Buttons.h"
#include "toolkit/Containers.h"
#include "toolkit/EditControls.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/ListControls.h"
#include "toolkit/RangeControls.h"
#include "ui/SpectrumSums.h"

#include <memory>
#include <string>

class WaveSignal;

class TSpectrumForm : public TForm {
public:
    TSpectrumForm();

    // Shows sound's spectrum modally with blocks of the list item sizeIndex
    // (clamped to the list; a negative index keeps the selection).
    void ShowSound(WaveSignal& sound, int sizeIndex);

    // Set-up when the window appears: spectra, curve and readout.
    void FormShow(TObject* Sender);
    // The block size, the window and the overlap analyse the sound again;
    // the style and the range only combine and draw what is there.
    void HammingCheckBoxClick(TObject* Sender);
    void specSizesChange(TObject* Sender);
    void AverStyleComboBoxChange(TObject* Sender);
    void ScaleRangeChange(TObject* Sender);
    void Image1Resize(TObject* Sender);
    void Image1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Image1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void EscButtonClick(TObject* Sender);

    // Analyses the sound a chunk of blocks at a time (Esc stops after the
    // current chunk).
    void ComputeSpectra();
    // Averaged := the combined spectrum in decibels, or none.
    void AverageSpectra();

    TPanel TopPanel;
    TPanel SizePanel;
    TLabel SizeLabel;
    TComboBox specSizes;
    TPanel OverlapPanel;
    TLabel OverlapLabel;
    TComboBox OverlappedComboBox;
    TPanel RangePanel;
    TLabel RangeLabel;
    TEdit ScaleRange;
    TUpDown FourieUpDown;
    TPanel HammingPanel;
    TCheckBox HammingCheckBox;
    TPanel StylePanel;
    TComboBox AverStyleComboBox;
    // Shown for a stereo sound only: "Left", "Right" or "Both".
    TPanel ChannelPanel;
    TLabel ChannelLabel;
    TComboBox ChannelComboBox;
    TButton EscButton;
    TPanel ReadoutPanel;
    TLabel LevelLabel;
    TLabel Label1;
    TPanel AxisPanel;
    TLabel LeftLabel;
    TLabel RightLabel;
    TImage Image1;

    // The blocks analysed so far, added up and held at their maximum: of the
    // channel shown, or of the left and the right one when both are.
    TSpectrumSums Sums;
    TSpectrumSums SecondSums;
    int BlockSize = 0;
    // In decibels, BlockSize / 2 bins; none without a spectrum to show. The
    // second is the right channel's while both are shown.
    std::unique_ptr<Block> Averaged;
    std::unique_ptr<Block> SecondAveraged;
    double PlotBottom = 0.0;
    double PlotTop = 0.0;
    // The sound shown; not owned.
    WaveSignal* Wave = nullptr;

private:
    void BuildForm();
    // Whether the sound is stereo and both its channels are shown.
    bool ShowsBoth() const;
    // Combines and draws what is there, then reads out the left edge.
    void ShowSpectrum();
    void DrawSpectrum();
    // The bin under X, or -1 without a spectrum.
    int BinAt(int X) const;
    std::string FrequencyText(int bin) const;
    std::string LevelText(int bin) const;

    // The plot with its marks, without the cursor line.
    TBitmap m_plot;
    // Why there is no curve, for the readout.
    std::string m_emptyReason;
};

extern TSpectrumForm* SpectrumForm;
