#include "ui/Channel.h"

#include "signals/ChannelQuestion.h"
#include "toolkit/FormDescription.h"

TChannelForm* ChannelForm = nullptr;

TChannelForm::TChannelForm()
{
    BuildForm();
    SetChannelQuestion([this](const std::string& path, int offered) {
        int channel = offered;
        AskChannel(path, channel);
        return channel;
    });
}

TChannelForm::~TChannelForm()
{
    SetChannelQuestion({});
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
    m_pAnswer = &channel;
    FileEdit.SetText(fileName);
    const bool right = channel == 1;
    LeftButton.SetDefault(!right);
    RightButton.SetDefault(right);
    TButton& focused = right ? RightButton : LeftButton;
    focused.SetFocus();
    ShowModal();
    m_pAnswer = nullptr;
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
