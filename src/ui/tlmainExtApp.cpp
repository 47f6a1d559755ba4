// Handing a result to other programs: Ext.App opens the external application
// dialog, Copy puts a picture result on the clipboard.
#include "ui/tlmain.h"

#include "signals/PictureSignal.h"
#include "toolkit/Clipboard.h"
#include "ui/tlExtApp.h"

void TForm1::InvFourieExtAppBitBtnClick(TObject*)
{
    if (!ResultSignal || !ExtAppForm)
        return;
    ExtAppForm->ShowFor(*ResultSignal);
}

void TForm1::FourieCopyBitBtnClick(TObject*)
{
    auto* picture = dynamic_cast<PictureSignal*>(ResultSignal.get());
    if (picture && picture->GetBitmap())
        Clipboard()->Assign(*picture->GetBitmap());
}
