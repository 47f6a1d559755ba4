#pragma once
// The two channel sounds of the "Stereo" tab and their composition into one
// stereo sound. A slot, once filled, is only ever replaced.
#include <memory>

class StereoWaveSignal;
class TCanvas;
class TEdit;
class WaveSignal;

enum TStereoChannel { scLeft, scRight };

class TStereoComposer {
public:
    TStereoComposer();
    ~TStereoComposer();
    TStereoComposer(const TStereoComposer&) = delete;
    TStereoComposer& operator=(const TStereoComposer&) = delete;

    // The edits that name the channels' files.
    void SetEdits(TEdit* leftEdit, TEdit* rightEdit);

    // Loads the file named in the channel's edit into its slot. True when a
    // sound of at least one sample was stored; otherwise the slot keeps what it held.
    bool LoadChannel(TStereoChannel channel);
    // Both slots hold a sound; an empty slot is first loaded from its edit,
    // the left one first.
    bool IsReady();
    // Puts sound into the slot, releasing what it held, and marks the edit
    // "[Result]". Nothing happens without a sound.
    void TakeSound(std::unique_ptr<WaveSignal> sound, TStereoChannel channel);
    // A new stereo sound drawing into target, as long as the longer channel:
    // with loop the shorter one repeats after random rests of up to maxRest
    // seconds, otherwise silence follows it. Null when the user declines to
    // mix different sampling rates. Both slots must hold a sound.
    std::unique_ptr<StereoWaveSignal> Compose(TCanvas* target, bool loop, double maxRest);

    WaveSignal* Sound(TStereoChannel channel) const;

private:
    std::unique_ptr<WaveSignal>& Slot(TStereoChannel channel);
    TEdit* Edit(TStereoChannel channel) const;
    bool AcceptsRates(unsigned leftRate, unsigned rightRate) const;

    std::unique_ptr<WaveSignal> LeftSound;
    std::unique_ptr<WaveSignal> RightSound;
    TEdit* m_pLeftEdit = nullptr; // not owned
    TEdit* m_pRightEdit = nullptr; // not owned
};
