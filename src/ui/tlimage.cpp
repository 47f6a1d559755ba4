/*
 * Shows one picture modally and keeps its readout, axes and profiles in step with what is visible.
 * ShowPicture copies the bitmap and remembers the signal, which later moves of the mouse read for
 * values and scales. The shared state is m_view, the part shown: the wheel, the zoom actions, a
 * drag and Fit change it, and the image, the axes and the profiles are then refreshed from it.
 * Image1MouseMove does most of the refreshing, and other methods replay it at the last mouse
 * position. Picture rows count from the bottom here, while the bitmap and the signal count from
 * the top, so reads use height - row - 1.
 */
#include "ui/tlimage.h"

#include "core/Block.h"
#include "core/Numbers.h"
#include "signals/PictureSignal.h"
#include "signals/SaveFormats.h"
#include "toolkit/FormDescription.h"
#include "toolkit/Platform.h"
#include "toolkit/SafeFiles.h"
#include "toolkit/ColourMap.h"
#include "ui/EnvelopeDialogs.h"
#include "ui/PreviewAxes.h"
#include "ui/Profiles.h"

#include <cstdint>
#include <functional>
#include <cstdlib>
#include <string>

TImageForm* ImageForm = nullptr;

namespace {

constexpr int kProfileHeight = 90;
constexpr int kProfileWidth = 105;
constexpr int kTimeAxisHeight = 18;
constexpr int kFreqAxisWidth = 48;
// Screen pixels a picture pixel may grow to.
constexpr int kMostZoom = 64;
// How far a press may move and still be a click.
constexpr int kClickSlack = 3;

// Compared with what PopupMenu returns, so the values must follow the order of the entries given
// to it in Image1MouseUp; 0 stands for nothing chosen.
enum TEnvelopeCommand { ecNone, ecTimeEnvelope, ecFrequencyEnvelope };

} // namespace

TImageForm::TImageForm()
{
    BuildForm();
}

void TImageForm::BuildForm()
{
    SetName("ImageForm");
    SetCaption("Bitmap view");
    SetBounds(0, 0, 640, 480);
    SetWindowState(wsMaximized);
    OnShow = [this](TObject* s) { FormShow(s); };

    Place(Panel1, "Panel1", this).SetAlign(alTop);
    Panel1.SetHeight(33);
    AddButton(EscButton, "EscButton", &Panel1, "Esc").SetAlign(alRight);
    EscButton.SetWidth(75);
    EscButton.SetCancel(true);
    EscButton.SetDefault(true);
    EscButton.OnClick = [this](TObject* s) { EscButtonClick(s); };
    AddCheckBox(ActualSizeCheckBox, "ActualSizeCheckBox", &Panel1, "&1:1", false).SetAlign(alRight);
    ActualSizeCheckBox.SetWidth(60);
    ShowHintText(ActualSizeCheckBox, "Show the picture pixel for pixel");
    ActualSizeCheckBox.OnClick = [this](TObject* s) { ActualSizeCheckBoxClick(s); };
    AddButton(FitButton, "FitButton", &Panel1, "&Fit").SetAlign(alRight);
    FitButton.SetWidth(50);
    ShowHintText(FitButton, "Show the whole picture (Ctrl+0)");
    FitButton.OnClick = [this](TObject* s) { FitButtonClick(s); };
    AddList(ColourMapCombo, "ColourMapCombo", &Panel1, {}).SetAlign(alRight);
    // The position in this list is cast to TColourMap in ColourMapComboChange, so the names must
    // come in the order of that enum.
    for (const std::string& name : ColourMapNames())
        ColourMapCombo.Items().Add(name);
    ColourMapCombo.SetItemIndex(cmGrey);
    ColourMapCombo.SetWidth(90);
    ShowHintText(ColourMapCombo, "Colours the picture is shown in; its pixels stay as they are");
    ColourMapCombo.OnChange = [this](TObject* s) { ColourMapComboChange(s); };
    AddLabel(Label1, "Label1", &Panel1, "");

    Place(HorPanel, "HorPanel", this).SetAlign(alBottom);
    HorPanel.SetHeight(kProfileHeight);
    Place(FillerPanel, "FillerPanel", &HorPanel).SetAlign(alRight);
    FillerPanel.SetWidth(kProfileWidth);
    Place(HorImage, "HorImage", &HorPanel).SetAlign(alClient);
    // The reset to -1 makes the replayed mouse move see a new row and draw it at the new size.
    // Without it the row would still match m_lastRow and nothing would be drawn.
    HorImage.OnResize = [this](TObject*) {
        ClearRowProfile();
        ProfileAgain();
    };

    Place(VerPanel, "VerPanel", this).SetAlign(alRight);
    VerPanel.SetWidth(kProfileWidth);
    Place(VerImage, "VerImage", &VerPanel).SetAlign(alClient);
    VerImage.OnResize = [this](TObject*) {
        ClearColumnProfile();
        ProfileAgain();
    };

    // The picture with its axes, which span the picture only.
    Place(ViewPanel, "ViewPanel", this).SetAlign(alClient);
    Place(TimeAxis, "TimeAxis", &ViewPanel).SetAlign(alBottom);
    TimeAxis.SetHeight(kTimeAxisHeight);
    TimeAxis.OnResize = [this](TObject*) { DrawAxes(); };
    Place(FreqAxis, "FreqAxis", &ViewPanel).SetAlign(alLeft);
    FreqAxis.SetWidth(kFreqAxisWidth);
    // Copies the handler just set on TimeAxis, so this line must stay after that assignment.
    FreqAxis.OnResize = TimeAxis.OnResize;

    Place(ImageBox, "ImageBox", &ViewPanel).SetAlign(alClient);
    Place(Image1, "Image1", &ImageBox).SetAlign(alClient);
    Image1.SetStretch(true);
    Image1.SetPart(m_view);
    Image1.SetCursor(crCross);
    ShowHintText(Image1, "Click to save an envelope");
    Image1.OnMouseMove = [this](TObject* s, TShiftState shift, int x, int y) { Image1MouseMove(s, shift, x, y); };
    Image1.OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState shift, int x, int y) {
        Image1MouseDown(s, b, shift, x, y);
    };
    Image1.OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState shift, int x, int y) {
        Image1MouseUp(s, b, shift, x, y);
    };
    Image1.OnMouseWheel = [this](TObject* s, TShiftState shift, int delta, int x, int y) {
        Image1MouseWheel(s, shift, delta, x, y);
    };
    Image1.OnResize = [this](TObject*) { DrawAxes(); };
    DescribeMenu();

    DescribeEnvelopeSaveDialog(SaveDialog1);
    // Added with |= after the shared description, so that options set there are kept.
    SaveDialog1.Options |= ofPathMustExist;
}

void TImageForm::DescribeMenu()
{
    struct Entry {
        TAction& action;
        const char* caption;
        TShortCut key;
        std::function<void()> run;
    };
    TMenuItem& view = ViewMenu.AddSubmenu("&View");
    for (const Entry& e : {Entry{ZoomInAction, "Zoom &in", {VK_OEM_PLUS, true}, [this] { ZoomIn(); }},
                           Entry{ZoomOutAction, "Zoom &out", {VK_OEM_MINUS, true}, [this] { ZoomOut(); }},
                           Entry{FitAction, "&Fit", {'0', true}, [this] { FitButtonClick(this); }}}) {
        e.action.SetCaption(e.caption);
        e.action.SetShortCut(e.key);
        // The handler takes its own copy of run, because the table's entries are gone once the
        // loop ends.
        e.action.OnExecute = [run = e.run](TObject*) { run(); };
        view.Add(e.action);
    }
    Menu = &ViewMenu;
}

// Only the bitmap is copied. The rows, columns and scales are read through Picture on each mouse
// move, so signal must stay alive as long as the window shows.
void TImageForm::ShowPicture(PictureSignal& signal)
{
    Picture = &signal;
    Image1.Picture().Assign(*signal.GetBitmap());
    m_view = {};
    m_press.reset();
    // Called although the box itself has not changed: it hands the reset view to Image1, fits the
    // image to the new bitmap in 1:1 mode and redraws the axes. It reads the bitmap's size, so it
    // must follow Assign.
    ActualSizeCheckBoxClick(this);
    ShowModal();
}

void TImageForm::ClearRowProfile()
{
    m_lastRow = -1;
    ClearProfile(HorImage);
}

void TImageForm::ClearColumnProfile()
{
    m_lastColumn = -1;
    ClearProfile(VerImage);
}

// Passes 0 as the shift state, meaning no button is held, so a replay refreshes the readout and
// the profiles but never pans, even while a press is pending.
void TImageForm::ProfileAgain()
{
    if (Visible())
        Image1MouseMove(this, 0, m_mouseX, m_mouseY);
}

void TImageForm::FormShow(TObject*)
{
    // Both are cleared before the move below, since the new picture may be entered at the same row
    // or column as the last one, and an equal number would leave the old profile standing.
    ClearRowProfile();
    ClearColumnProfile();
    Image1MouseMove(this, 0, 0, 0);
}

// Works in a fixed order: a drag first moves the view, then the pixel is looked up in the moved
// view, and last the readout and the profiles are made from that pixel. Off the picture, the
// readout is only the size and the profiles stay.
void TImageForm::Image1MouseMove(TObject*, TShiftState Shift, int X, int Y)
{
    m_mouseX = X;
    m_mouseY = Y;
    TBitmap& bitmap = Image1.Picture();
    const int W = bitmap.Width();
    const int H = bitmap.Height();
    std::string text = IntToStr(W) + " X " + IntToStr(H);
    if (m_press && (Shift & (ssLeft | ssRight | ssMiddle))) {
        const int dx = X - m_press->X;
        const int dy = Y - m_press->Y;
        // A move of 3 pixels either way is still a click; from a press at (100, 50), (103, 47)
        // keeps it and (104, 50) makes it a drag. The flag is not taken back when the mouse
        // returns to its start.
        if (std::abs(dx) > kClickSlack || std::abs(dy) > kClickSlack)
            m_press->Dragged = true;
        // In 1:1 mode a drag moves nothing, but it has been marked as one above, so its release
        // opens no menu.
        if (m_press->Dragged && !ActualSizeCheckBox.Checked() && Image1.Width() > 0 && Image1.Height() > 0) {
            // Starts from the view at the press, not the current one, because dx and dy are the
            // whole distance since then; adding them to m_view would count earlier moves again.
            m_view = Dragged(m_press->View, dx, dy, Image1.Width(), Image1.Height(), false);
            Image1.SetPart(m_view);
            DrawAxes();
        }
    }
    const std::optional<TPixelPos> pos = PixelAt(X, Y);
    if (Picture && pos) {
        const double t = pos->Column * Picture->m_dTimeScale;
        const double f = pos->Row * Picture->m_dFreqScale;
        if (t != 0 || f != 0)
            text += "    " + FloatToStrF(t, ffFixed, 5, 3) + " sec" + "    " + FloatToStrF(f, ffFixed, 5, 0) + " Hz";
        text += "  [" + IntToStr(pos->Column) + "," + IntToStr(pos->Row) + "]";
        text += "  grey " + IntToStr(Intensity255(bitmap.ScanLine(H - pos->Row - 1)[pos->Column]));
        // Moving along a row redraws only the column profile, and moving along a column only the
        // row profile, which spares reading the signal for the unchanged one.
        if (pos->Row != m_lastRow) {
            m_lastRow = pos->Row;
            Block row(W);
            Picture->ReadRow(row, H - pos->Row - 1);
            DrawRowProfile(row, HorImage);
        }
        if (pos->Column != m_lastColumn) {
            m_lastColumn = pos->Column;
            Block column(H);
            Picture->ReadColumn(column, pos->Column);
            DrawColumnProfile(column, VerImage);
        }
    }
    Label1.SetCaption(text);
}

// Empty when no picture pixel lies at the point, so callers must test the result before using it.
std::optional<TPixelPos> TImageForm::PixelAt(int X, int Y)
{
    const TBitmap& bitmap = Image1.Picture();
    return PixelUnderMouse(X, Y, Image1.Width(), Image1.Height(), bitmap.Width(), bitmap.Height(), m_view);
}

void TImageForm::Image1MouseDown(TObject*, TMouseButton, TShiftState, int X, int Y)
{
    // Keeps the view as well as the point, as the fixed start for panning.
    m_press = TPress{X, Y, m_view};
}

void TImageForm::Image1MouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    const std::optional<TPress> press = m_press;
    // Cleared before the menu and the dialog open, so that mouse moves arriving meanwhile or
    // afterwards cannot continue this press as a drag.
    m_press.reset();
    if (!Picture || !press || press->Dragged)
        return;
    // Takes the point of the press, not of the release, which may lie up to kClickSlack pixels
    // away.
    const std::optional<TPixelPos> pos = PixelAt(press->X, press->Y);
    if (!pos)
        return;
    const int command = Platform()->PopupMenu({"Save time envelope", "Save frequency envelope"});
    if (command == ecNone || !SaveDialog1.Execute())
        return;
    SaveEnvelope(command, pos->Column, pos->Row);
}

// A time envelope is one row with a value per column; a frequency envelope is one column with a
// value per row. The row is counted from the bottom. The values come from the signal, not from the
// colours shown.
void TImageForm::SaveEnvelope(int command, int column, int row)
{
    const TBitmap& bitmap = Image1.Picture();
    Block envelope;
    if (command == ecTimeEnvelope) {
        envelope.Resize(bitmap.Width());
        Picture->ReadRow(envelope, bitmap.Height() - row - 1);
    } else {
        envelope.Resize(bitmap.Height());
        Picture->ReadColumn(envelope, column);
    }
    const std::string& path = SaveDialog1.FileName;
    // The format is checked first, so a refused file name writes nothing. The writer must use the
    // temporary name it is handed, not path.
    if (CheckSaveFormat(path, kCurveFiles))
        WriteThroughTemporary(path, [&](const std::string& temporary) { return envelope.WriteToFile(temporary); });
}

void TImageForm::EscButtonClick(TObject*)
{
    Close();
}

void TImageForm::ActualSizeCheckBoxClick(TObject*)
{
    const bool actual = ActualSizeCheckBox.Checked();
    // Pixel for pixel the picture shows whole, scrolled by the box.
    if (actual)
        m_view = {};
    Image1.SetPart(m_view);
    Image1.SetStretch(!actual);
    Image1.SetAlign(actual ? alNone : alClient);
    if (actual) {
        // Needs the alNone set above, since an image aligned to its box would take the box's size
        // instead of the bitmap's.
        Image1.SetBounds(0, 0, Image1.Picture().Width(), Image1.Picture().Height());
        // The lowest rows hold the low frequencies, where the content is.
        ImageBox.ScrollTo(0, Image1.Height());
    }
    DrawAxes();
}

void TImageForm::FitButtonClick(TObject*)
{
    if (ActualSizeCheckBox.Checked()) {
        ActualSizeCheckBox.SetChecked(false);
        // Relies on unticking to run ActualSizeCheckBoxClick, which refreshes the image. The view
        // is whole already: ticking reset it, and zooming and panning are refused while the box is
        // ticked.
        return;
    }
    m_view = {};
    ViewChanged();
}

void TImageForm::ColourMapComboChange(TObject*)
{
    const int index = ColourMapCombo.ItemIndex();
    // No selection (-1) or an index beyond the names falls back to grey, so the cast sees only
    // listed maps.
    Image1.SetColourMap(index >= 0 && index < static_cast<int>(ColourMapNames().size()) ? TColourMap(index) : cmGrey);
}

void TImageForm::Image1MouseWheel(TObject*, TShiftState, int WheelDelta, int X, int Y)
{
    ZoomAround(WheelZoomFactor(WheelDelta), X, Y);
}

void TImageForm::ZoomIn()
{
    ZoomAround(kStepZoomFactor, Image1.Width() / 2, Image1.Height() / 2);
}

void TImageForm::ZoomOut()
{
    // The reciprocal, so that the factors of a step in and a step out multiply to 1.
    ZoomAround(1 / kStepZoomFactor, Image1.Width() / 2, Image1.Height() / 2);
}

// The common way of the wheel and both zoom steps. It does nothing in 1:1 mode, where the scroll
// box decides what is seen, nor without an image area or a picture to measure the zoom by.
void TImageForm::ZoomAround(double factor, int X, int Y)
{
    const int w = Image1.Width();
    const int h = Image1.Height();
    if (ActualSizeCheckBox.Checked() || w <= 0 || h <= 0 || Image1.Picture().Empty())
        return;
    // Changes m_view in place. The limit of 64 means that an image 640 pixels wide still shows
    // about 10 picture pixels across.
    ZoomPartAt(m_view, factor, X, Y, w, h, Image1.Picture().Width(), Image1.Picture().Height(), kMostZoom);
    ViewChanged();
}

void TImageForm::ViewChanged()
{
    Image1.SetPart(m_view);
    DrawAxes();
    // The mouse may rest while the view moves under it, so the pixel it points at has to be looked
    // up again.
    ProfileAgain();
}

void TImageForm::DrawAxes()
{
    const bool actual = ActualSizeCheckBox.Checked();
    // The axes describe m_view, which does not follow the scroll box, so 1:1 mode passes default
    // spans instead of the picture's.
    const TPreviewSpans spans = actual ? TPreviewSpans{} : PreviewSpans(Picture);
    TimeAxis.SetVisible(spans.Seconds > 0);
    DrawViewAxes(spans, m_view, TimeAxis, FreqAxis);
}
