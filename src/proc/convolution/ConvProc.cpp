/*
 * Convolves a sound with a window block that it owns and keeps between runs. LoadWindow cuts the
 * block from a file, BrowseForWindow and ReloadOrBrowse find that file by dialog or by the name on
 * the tab, and Process turns to them when there is no window yet. The block size is read when the
 * window is cut; Process uses the block as it stands, whatever the list shows by then.
 */
#include "proc/convolution/ConvProc.h"

#include "core/Assert.h"
#include "proc/convolution/ConvControls.h"
#include "proc/convolution/Convolution.h"
#include "proc/frame/CommonControls.h"
#include "proc/frame/ControlReader.h"
#include "proc/frame/ConversionWindow.h"
#include "signals/PlotBlock.h"
#include "signals/WaveSignal.h"
#include "toolkit/Application.h"

ConvProc::ConvProc(TSignalBase* source, TSignalBase* result, TCommonControls& common, TConvControls& controls,
                   TConversionWindow& window)
    : TProcessor(source, result), m_common(common), m_controls(controls), m_window(window)
{
    TL_ASSERT(dynamic_cast<WaveSignal*>(Source));
    TL_ASSERT(dynamic_cast<WaveSignal*>(Result));
}

bool ConvProc::LoadWindow(const std::string& FileName)
{
    WaveSignal sound(nullptr);
    sound.LoadChannelFromFile(FileName, m_window.ConvolutionChannel(FileName));
    if (sound.GetCount() == 0)
        return false;
    std::optional<Block> loudest = LoudestBlock(sound, ControlInt(m_controls.ConvSizes));
    if (!loudest) {
        ShowMessage("File is too small: must be larger than the block size");
        return false;
    }
    // Replaced here, after the checks have passed, so a load that returns false leaves the old
    // window in use.
    m_pWindow = std::make_unique<Block>(std::move(*loudest));
    PlotBlock(*m_pWindow, &m_controls.ConvImage, 0.0, 0.0, 0, 0);
    return true;
}

void ConvProc::BrowseForWindow()
{
    if (!m_controls.ConvOpenDialog.Execute())
        return;
    // Shown before the load, so the name stays on the tab even when the file gives no window, and
    // ReloadOrBrowse tries that file first.
    m_controls.ConvolutionWindowLabel.SetText(m_controls.ConvOpenDialog.FileName);
    LoadWindow(m_controls.ConvOpenDialog.FileName);
}

void ConvProc::ReloadOrBrowse()
{
    if (!LoadWindow(ControlText(m_controls.ConvolutionWindowLabel)))
        BrowseForWindow();
}

TOutcome ConvProc::Process()
{
    WaveSignal* source = dynamic_cast<WaveSignal*>(Source);
    WaveSignal* result = dynamic_cast<WaveSignal*>(Result);
    TL_ASSERT(source && result);
    if (!m_pWindow)
        ReloadOrBrowse();
    // Asked again because the dialog may be cancelled or its file may give no block.
    if (!m_pWindow)
        return ShowRefusal(TOutcome::Refused("Convolution window must be specified first!", TMessageBox::Plain));
    return ShowRefusal(ConvolveSound(*source, *result, *m_pWindow, m_common.Progress));
}
