#pragma once
// The channel dialog: which channel of a stereo WAV file to use as a mono sound.
#include "toolkit/Buttons.h"
#include "toolkit/EditControls.h"
#include "toolkit/Form.h"

#include <string>

class TChannelForm : public TForm {
public:
    // Builds the controls and becomes the WAV loader's channel question.
    TChannelForm();
    ~TChannelForm() override;

    // The dialog, with the button of channel's value focused and default. A
    // click on Left or Right writes 0 or 1 into channel; closing otherwise
    // leaves it as it was.
    void AskChannel(const std::string& fileName, int& channel);

    void LeftButtonClick(TObject* Sender);
    void RightButtonClick(TObject* Sender);

    TEdit FileEdit;
    TButton LeftButton;
    TButton RightButton;

private:
    void BuildForm();
    void Answer(int channel);

    int* m_pAnswer = nullptr;
};

extern TChannelForm* ChannelForm;
