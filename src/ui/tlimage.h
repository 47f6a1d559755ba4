#pragma once
// The bitmap view: a picture at full window size with the profiles of the
// row and the column under the mouse, a readout of size, time, frequency and
// grey level, and the export of that row or column as an envelope file. The
// wheel zooms around the mouse, a drag pans, Fit shows all; time and
// frequency axes follow the zoom; a colour map changes only what is shown.
#include "toolkit/Action.h"
#include "toolkit/Buttons.h"
#include "toolkit/Containers.h"
#include "toolkit/Dialogs.h"
#include "toolkit/EditControls.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/ListControls.h"
#include "toolkit/ZoomSpan.h"
#include "ui/ImageCursor.h"

#include <optional>

class PictureSignal;

class TImageForm : public TForm {
public:
    TImageForm();

    // Shows signal's current picture (a copy) modally, maximised.
    void ShowPicture(PictureSignal& signal);

    // Set-up when the window appears: the profiles of the last picture
    // cleared, the readout of the bottom-left pixel.
    void FormShow(TObject* Sender);
    void Image1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    // A press starts a drag that pans; released where it was pressed, it is a
    // click, which offers to save an envelope.
    void Image1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Image1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Image1MouseWheel(TObject* Sender, TShiftState Shift, int WheelDelta, int X, int Y);
    void EscButtonClick(TObject* Sender);
    // Ticked: the picture pixel for pixel, scrolled where it is larger than
    // the window, from its bottom-left corner; otherwise stretched over the window.
    void ActualSizeCheckBoxClick(TObject* Sender);
    void FitButtonClick(TObject* Sender);
    void ColourMapComboChange(TObject* Sender);
    // Around the middle of the picture shown, as the keys and menus do.
    void ZoomIn();
    void ZoomOut();
    // The part of the picture shown, from the left and from the bottom.
    const TViewPart& ViewPart() const { return m_view; }

    TPanel Panel1;
    TButton EscButton;
    TCheckBox ActualSizeCheckBox;
    TButton FitButton;
    TComboBox ColourMapCombo;
    TLabel Label1;
    TPanel VerPanel;
    TImage VerImage;
    TPanel HorPanel;
    TPanel FillerPanel;
    TImage HorImage;
    TPanel ViewPanel;
    TImage TimeAxis;
    TImage FreqAxis;
    TScrollBox ImageBox;
    TImage Image1;
    TSaveDialog SaveDialog1;
    // Zoom in (Ctrl++), Zoom out (Ctrl+-) and Fit (Ctrl+0), as in the main window.
    TMainMenu ViewMenu;
    TAction ZoomInAction;
    TAction ZoomOutAction;
    TAction FitAction;

    // The signal shown; not owned.
    PictureSignal* Picture = nullptr;

private:
    void BuildForm();
    void DescribeMenu();
    // A profile is cleared, and drawn again at the next mouse move, when it
    // is for another picture or was drawn at another size.
    void ClearRowProfile();
    void ClearColumnProfile();
    // The profiles under the last mouse position, while the window shows.
    void ProfileAgain();
    void SaveEnvelope(int command, int column, int row);
    // The picture pixel under the mouse as the view shows it.
    std::optional<TPixelPos> PixelAt(int X, int Y);
    // Zooms by factor keeping the view's point at (X, Y) in place.
    void ZoomAround(double factor, int X, int Y);
    // The image, the axes and the readout after the part shown changed.
    void ViewChanged();
    void DrawAxes();

    int m_lastRow = -1;
    int m_lastColumn = -1;
    int m_mouseX = 0;
    int m_mouseY = 0;
    TViewPart m_view;
    // Where a press began, and the part shown then; none between presses.
    struct TPress {
        int X, Y;
        TViewPart View;
        bool Dragged = false;
    };
    std::optional<TPress> m_press;
};

extern TImageForm* ImageForm;
