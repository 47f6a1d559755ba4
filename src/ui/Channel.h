#pragma once
// The channel dialog: which channel of a stereo sound file to use as a mono
// sound. It remembers the last choice for each use and offers it next time.
#include "toolkit/Buttons.h"
#include "toolkit/EditControls.h"
#include "toolkit/Form.h"

#include <optional>
#include <string>

// What a channel is chosen for.
enum TChannelUse {
    cuSource, // the main window's source; remembered
    cuConvolutionWindow, // the file the convolution window is cut from; remembered
    cuStereoTab // a channel sound of the Stereo tab; left offered every time
};

class TChannelForm : public TForm {
public:
    TChannelForm();

    // The dialog, with the button of channel's value focused and default. A
    // click on Left or Right writes 0 or 1 into channel; closing otherwise
    // leaves it as it was. With a preset channel, channel takes it unasked.
    void AskChannel(const std::string& fileName, int& channel);
    // The channel a mono sound takes from path: 0 unless it is a stereo sound
    // file, else as AskChannel answers, offering the channel last chosen for use.
    int ChannelFor(const std::string& path, TChannelUse use);
    // The channel last chosen for use (0 before any choice).
    int Remembered(TChannelUse use) const;

    void LeftButtonClick(TObject* Sender);
    void RightButtonClick(TObject* Sender);

    TEdit FileEdit;
    TButton LeftButton;
    TButton RightButton;
    // Answers every question without the dialog while set (the command line's --channel).
    std::optional<int> PresetChannel;

private:
    void BuildForm();
    void Answer(int channel);

    int* m_pAnswer = nullptr;
    // By use; the Stereo tab keeps none.
    int m_remembered[cuStereoTab] = {0, 0};
};

extern TChannelForm* ChannelForm;

// ChannelForm's choice; 0 without the dialog.
int ChooseChannel(const std::string& path, TChannelUse use);
