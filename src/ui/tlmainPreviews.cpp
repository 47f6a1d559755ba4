// The previews' mouse: the wheel zooms, a drag pans; in the preview of a
// sound result a click sets where Play starts and a drag selects what it plays.
#include "ui/tlmain.h"

#include <algorithm>
#include <cstdlib>

namespace {

// How far a press may move and still be a click.
constexpr int kClickSlack = 3;

constexpr TShiftState kButtons = ssLeft | ssRight | ssMiddle;

// The frame of sound that column x of a w-pixel preview shows; its right edge is the end.
long FrameAt(const WaveSignal& sound, int x, int w)
{
    return sound.FrameAtColumn(std::clamp(x, 0, w), w);
}

} // namespace

void TForm1::WirePreviews()
{
    SrcZoom.Shown = [this] { return ShownSource(); };
    ResZoom.Shown = [this] { return ShownResult(); };
    for (TPreviewZoom* zoom : {&SrcZoom, &ResZoom}) {
        zoom->Changed = [this, zoom] {
            if (TSignalBase* signal = zoom->Shown())
                signal->Draw();
            DrawAxes();
            Playback.ShowMarks();
        };
        TImage& image = zoom == &SrcZoom ? SrcImage : ResImage;
        image.OnMouseWheel = [this, zoom](TObject*, TShiftState, int delta, int x, int y) {
            m_zoomTarget = zoom;
            zoom->Wheel(delta, x, y);
        };
    }
    SrcImage.OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
        m_zoomTarget = &SrcZoom;
        SrcZoom.Press(x, y);
    };
    SrcImage.OnMouseMove = [this](TObject*, TShiftState shift, int x, int y) {
        m_zoomTarget = &SrcZoom;
        if (shift & kButtons)
            SrcZoom.Drag(x, y);
    };
    SrcImage.OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { SrcZoom.Release(); };

    // In a sound's preview the left button places playback, the others pan.
    ResImage.OnMouseDown = [this](TObject*, TMouseButton button, TShiftState, int x, int y) {
        m_zoomTarget = &ResZoom;
        auto* sound = dynamic_cast<WaveSignal*>(ShownResult());
        if (sound && button == mbLeft)
            m_soundPress = TSoundPress{x, FrameAt(*sound, x, ResImage.Width())};
        else
            ResZoom.Press(x, y);
    };
    ResImage.OnMouseMove = [this](TObject*, TShiftState shift, int x, int y) {
        m_zoomTarget = &ResZoom;
        auto* sound = dynamic_cast<WaveSignal*>(ShownResult());
        if (m_soundPress && sound && (shift & ssLeft)) {
            if (std::abs(x - m_soundPress->X) > kClickSlack)
                m_soundPress->Dragged = true;
            if (m_soundPress->Dragged)
                Playback.Select(m_soundPress->Frame, FrameAt(*sound, x, ResImage.Width()), true);
        } else if (shift & kButtons) {
            ResZoom.Drag(x, y);
        }
    };
    ResImage.OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int x, int) {
        ResZoom.Release();
        const std::optional<TSoundPress> press = m_soundPress;
        m_soundPress.reset();
        auto* sound = dynamic_cast<WaveSignal*>(ShownResult());
        if (!press || !sound)
            return;
        const long frame = FrameAt(*sound, x, ResImage.Width());
        if (press->Dragged)
            Playback.Select(press->Frame, frame);
        else
            Playback.SetStart(frame);
    };
    LoopCheckBox.OnClick = [this](TObject*) {
        LoopAction.SetChecked(LoopCheckBox.Checked());
        Playback.LoopChanged();
    };
}

void TForm1::ZoomIn()
{
    m_zoomTarget->ZoomIn();
}

void TForm1::ZoomOut()
{
    m_zoomTarget->ZoomOut();
}

void TForm1::FitView()
{
    m_zoomTarget->Fit();
}
