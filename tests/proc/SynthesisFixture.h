#pragma once
// The musical and envelope tabs' controls beside the Fourier ones.
#include "proc/ProcFixture.h"
#include "proc/frame/ConversionWindow.h"
#include "proc/envelopes/EnvelopeControls.h"
#include "proc/invenvelopes/InvEnvelopeControls.h"
#include "proc/musical/MusicalControls.h"

#include <cstdint>
#include <memory>
#include <vector>

class DblPictureSignal;

// A window that remembers its cursor and each change of it.
class TFakeWindow : public TConversionWindow {
public:
    bool ShowsWaitCursor() const override { return Waiting; }
    void ShowWaitCursor(bool Wait) override
    {
        Waiting = Wait;
        ++Changes;
    }

    bool Waiting = false;
    int Changes = 0;
};

class SynthesisTest : public ProcTest {
protected:
    void SetUp() override;

    TControl musicalTab;
    TControl envelopesTab;
    TControl invEnvelopesTab;
    TMusicalControls musical;
    TEnvelopeControls envelopes;
    TInvEnvelopeControls invEnvelopes;
    TFakeWindow window;
};

// A pair of pictures, each of its rows of greys from the top (0..255), or none for an empty list.
std::unique_ptr<DblPictureSignal> MakeGreyPair(const std::vector<std::vector<int>>& first,
                                               const std::vector<std::vector<int>>& second);
// Grey levels of a picture, rows from the top.
std::vector<std::vector<int>> GreysOf(PictureSignal& picture);
