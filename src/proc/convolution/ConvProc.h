#pragma once
// Sound to sound: the source convolved with a short sound, the convolution
// window, cut as the loudest block of the chosen size from a WAV file.
#include "core/Block.h"
#include "proc/frame/ProcBase.h"

#include <memory>
#include <string>

class TConversionWindow;
struct TCommonControls;
struct TConvControls;

class ConvProc : public TProcessor {
public:
    // source and result: mono WaveSignals. There is no window yet.
    ConvProc(TSignalBase* source, TSignalBase* result, TCommonControls& common, TConvControls& controls,
             TConversionWindow& window);

    // The window from the loudest block of the file (of a stereo file, the
    // channel the window chooses); false, the old window kept, when the file
    // gives no block of the chosen size.
    bool LoadWindow(const std::string& FileName);
    // The window from the file the open dialog chooses, whose name the tab then shows.
    void BrowseForWindow();
    // The window again from the file the tab names; when that fails, from the
    // file the open dialog chooses.
    void ReloadOrBrowse();
    const Block* Window() const { return m_pWindow.get(); }

    TOutcome Process() override;

private:
    TCommonControls& m_common;
    TConvControls& m_controls;
    TConversionWindow& m_window;
    std::unique_ptr<Block> m_pWindow;
};
