// The Stereo tab's channels: browsing for their files and handing the
// result over to one of them.
#include "ui/tlmain.h"

#include "signals/WaveSignal.h"
#include "ui/ResultPlayback.h"

#include <initializer_list>

namespace {

void BrowseChannel(TForm1& form, TStereoChannel channel)
{
    if (!form.OpenDialog2.Execute())
        return;
    (channel == scLeft ? form.LeftEdit : form.RightEdit).SetText(form.OpenDialog2.FileName);
    form.Composer.LoadChannel(channel);
}

void HandResultTo(TForm1& form, TStereoChannel channel)
{
    if (!dynamic_cast<WaveSignal*>(form.ResultSignal.get()))
        return;
    form.HandOverResult();
    form.Composer.TakeSound(form.TakeSoundResult(), channel);
}

} // namespace

void TForm1::LeftBrowseBtnClick(TObject*)
{
    BrowseChannel(*this, scLeft);
}
void TForm1::RightBrowseBtnClick(TObject*)
{
    BrowseChannel(*this, scRight);
}
void TForm1::LeftButtonClick(TObject*)
{
    HandResultTo(*this, scLeft);
}
void TForm1::RightButtonClick(TObject*)
{
    HandResultTo(*this, scRight);
}

// Readies the window to give its sound result away: the playback stops, the
// preview shows an empty signal and nothing that needs the result stays
// enabled. TakeSoundResult then gives the sound away with its conversion.
void TForm1::HandOverResult()
{
    if (!ResultSignal)
        return;
    StopResultPlayback(*this);
    ResultSignal->TSignalBase::Draw();
    for (TControl* button : std::initializer_list<TControl*>{&SaveBtn, &PlayBtn, &LeftButton, &RightButton, &RenderBtn})
        button->SetEnabled(false);
    ResImage.SetShowHint(false);
    ResImageTwo.SetShowHint(false);
}
