/*
 * Asks for the channel of a stereo file in a modal dialog. ChannelFor returns 0 for other files,
 * else offers the remembered channel through AskChannel. The buttons end in Answer, which writes
 * through m_pAnswer into the variable of the waiting caller and closes the form.
 */
#include "ui/Channel.h"

#include "signals/SoundFiles.h"
#include "toolkit/FormDescription.h"

TChannelForm* ChannelForm = nullptr;

TChannelForm::TChannelForm()
{
    BuildForm();
}

void TChannelForm::BuildForm()
{
    SetName("ChannelForm");
    SetCaption("Channel to use");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(394);
    SetClientHeight(68);
    Place(FileEdit, "FileEdit", this).SetReadOnly(true);
    FileEdit.SetBounds(8, 8, 378, 21);
    AddButton(LeftButton, "LeftButton", this, "&Left").SetBounds(104, 36, 75, 25);
    LeftButton.OnClick = [this](TObject* sender) { LeftButtonClick(sender); };
    AddButton(RightButton, "RightButton", this, "&Right").SetBounds(216, 36, 75, 25);
    RightButton.OnClick = [this](TObject* sender) { RightButtonClick(sender); };
}

void TChannelForm::AskChannel(const std::string& fileName, int& channel)
{
    if (PresetChannel) {
        channel = *PresetChannel;
        return;
    }
    m_pAnswer = &channel;
    FileEdit.SetText(fileName);
    const bool right = channel == 1;
    LeftButton.SetDefault(!right);
    RightButton.SetDefault(right);
    TButton& focused = right ? RightButton : LeftButton;
    focused.SetFocus();
    ShowModal();
    // The pointer refers to the caller's variable, so it is dropped once the dialog has closed.
    m_pAnswer = nullptr;
}

int TChannelForm::ChannelFor(const std::string& path, TChannelUse use)
{
    if (!IsStereoSound(path))
        return 0;
    // Closing the dialog without a click leaves this starting value as the result.
    int channel = Remembered(use);
    AskChannel(path, channel);
    // m_remembered has cuStereoTab elements, so that use itself would index past its end. A preset
    // channel is remembered like a clicked one.
    if (use != cuStereoTab)
        m_remembered[use] = channel;
    return channel;
}

int TChannelForm::Remembered(TChannelUse use) const
{
    return use == cuStereoTab ? 0 : m_remembered[use];
}

void TChannelForm::Answer(int channel)
{
    if (m_pAnswer)
        *m_pAnswer = channel;
    Close();
}

void TChannelForm::LeftButtonClick(TObject*)
{
    Answer(0);
}

void TChannelForm::RightButtonClick(TObject*)
{
    Answer(1);
}

int ChooseChannel(const std::string& path, TChannelUse use)
{
    return ChannelForm ? ChannelForm->ChannelFor(path, use) : 0;
}
