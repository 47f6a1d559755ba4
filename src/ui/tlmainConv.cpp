// The window file of the "Convolution" tab: Browse and a new block size.
#include "ui/tlmain.h"

#include "proc/convolution/ConvProc.h"
#include "ui/Channel.h"

int TForm1::ConvolutionChannel(const std::string& path)
{
    return ChooseChannel(path, cuConvolutionWindow);
}

void TForm1::ConvBrowseButtonClick(TObject* Sender)
{
    ConvProc* conv = dynamic_cast<ConvProc*>(Processor.get());
    if (!conv) {
        // Nothing to build a window for: the file is only named, and the
        // window is cut from it at the next load on this tab.
        if (Sender == &ConvBrowseButton && ConvOpenDialog.Execute())
            ConvolutionWindowLabel.SetText(ConvOpenDialog.FileName);
        return;
    }
    if (!Sender)
        conv->ReloadOrBrowse();
    else if (Sender == &ConvSizes)
        conv->LoadWindow(ConvolutionWindowLabel.Text());
    else
        conv->BrowseForWindow();
}

void TForm1::ConvSizesChange(TObject*)
{
    ConvBrowseButtonClick(&ConvSizes);
}
