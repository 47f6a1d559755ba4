#include "ui/tlimage.h"

#include "core/Block.h"
#include "core/Numbers.h"
#include "signals/PictureSignal.h"
#include "signals/SaveFormats.h"
#include "toolkit/FormDescription.h"
#include "toolkit/Platform.h"
#include "toolkit/SafeFiles.h"
#include "ui/EnvelopeDialogs.h"
#include "ui/ImageCursor.h"
#include "ui/Profiles.h"

#include <cstdint>
#include <string>

TImageForm* ImageForm = nullptr;

namespace {

constexpr int kProfileHeight = 90;
constexpr int kProfileWidth = 105;

enum TEnvelopeCommand { ecNone, ecTimeEnvelope, ecFrequencyEnvelope };

// 0 .. 255, white 255: the pixel's intensity on the scale of the picture's bytes.
int GreyLevel(std::uint32_t pixel)
{
    const int r = static_cast<int>((pixel >> 16) & 0xFF);
    const int g = static_cast<int>((pixel >> 8) & 0xFF);
    const int b = static_cast<int>(pixel & 0xFF);
    return (299 * r + 587 * g + 114 * b) / 1000;
}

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
    AddLabel(Label1, "Label1", &Panel1, "");

    Place(HorPanel, "HorPanel", this).SetAlign(alBottom);
    HorPanel.SetHeight(kProfileHeight);
    Place(FillerPanel, "FillerPanel", &HorPanel).SetAlign(alRight);
    FillerPanel.SetWidth(kProfileWidth);
    Place(HorImage, "HorImage", &HorPanel).SetAlign(alClient);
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

    Place(ImageBox, "ImageBox", this).SetAlign(alClient);
    Place(Image1, "Image1", &ImageBox).SetAlign(alClient);
    Image1.SetStretch(true);
    Image1.SetCursor(crCross);
    ShowHintText(Image1, "Click to save an envelope");
    Image1.OnMouseMove = [this](TObject* s, TShiftState shift, int x, int y) { Image1MouseMove(s, shift, x, y); };
    Image1.OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState shift, int x, int y) {
        Image1MouseDown(s, b, shift, x, y);
    };

    DescribeEnvelopeSaveDialog(SaveDialog1);
    SaveDialog1.Options |= ofPathMustExist;
}

void TImageForm::ShowPicture(PictureSignal& signal)
{
    Picture = &signal;
    Image1.Picture().Assign(*signal.GetBitmap());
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

void TImageForm::ProfileAgain()
{
    if (Visible())
        Image1MouseMove(this, 0, m_mouseX, m_mouseY);
}

void TImageForm::FormShow(TObject*)
{
    ClearRowProfile();
    ClearColumnProfile();
    Image1MouseMove(this, 0, 0, 0);
}

void TImageForm::Image1MouseMove(TObject*, TShiftState, int X, int Y)
{
    m_mouseX = X;
    m_mouseY = Y;
    TBitmap& bitmap = Image1.Picture();
    const int W = bitmap.Width();
    const int H = bitmap.Height();
    std::string text = IntToStr(W) + " X " + IntToStr(H);
    const std::optional<TPixelPos> pos = PixelUnderMouse(X, Y, Image1.Width(), Image1.Height(), W, H);
    if (Picture && pos) {
        const double t = pos->Column * Picture->m_dTimeScale;
        const double f = pos->Row * Picture->m_dFreqScale;
        if (t != 0 || f != 0)
            text += "    " + FloatToStrF(t, ffFixed, 5, 3) + " sec" + "    " + FloatToStrF(f, ffFixed, 5, 0) + " Hz";
        text += "  [" + IntToStr(pos->Column) + "," + IntToStr(pos->Row) + "]";
        text += "  grey " + IntToStr(GreyLevel(bitmap.ScanLine(H - pos->Row - 1)[pos->Column]));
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

void TImageForm::Image1MouseDown(TObject*, TMouseButton, TShiftState, int X, int Y)
{
    if (!Picture)
        return;
    const TBitmap& bitmap = Image1.Picture();
    const std::optional<TPixelPos> pos =
        PixelUnderMouse(X, Y, Image1.Width(), Image1.Height(), bitmap.Width(), bitmap.Height());
    if (!pos)
        return;
    const int command = Platform()->PopupMenu({"Save time envelope", "Save frequency envelope"});
    if (command == ecNone || !SaveDialog1.Execute())
        return;
    SaveEnvelope(command, pos->Column, pos->Row);
}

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
    Image1.SetStretch(!actual);
    Image1.SetAlign(actual ? alNone : alClient);
    if (actual) {
        Image1.SetBounds(0, 0, Image1.Picture().Width(), Image1.Picture().Height());
        // The lowest rows hold the low frequencies, where the content is.
        ImageBox.ScrollTo(0, Image1.Height());
    }
}
