#pragma once
// The bitmap view: a picture at full window size with the profiles of the
// row and the column under the mouse, a readout of size, time, frequency and
// grey level, and the export of that row or column as an envelope file.
#include "toolkit/Buttons.h"
#include "toolkit/Containers.h"
#include "toolkit/Dialogs.h"
#include "toolkit/EditControls.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"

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
    void Image1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void EscButtonClick(TObject* Sender);
    // Ticked: the picture pixel for pixel, scrolled where it is larger than
    // the window, from its bottom-left corner; otherwise stretched over the window.
    void ActualSizeCheckBoxClick(TObject* Sender);

    TPanel Panel1;
    TButton EscButton;
    TCheckBox ActualSizeCheckBox;
    TLabel Label1;
    TPanel VerPanel;
    TImage VerImage;
    TPanel HorPanel;
    TPanel FillerPanel;
    TImage HorImage;
    TScrollBox ImageBox;
    TImage Image1;
    TSaveDialog SaveDialog1;

    // The signal shown; not owned.
    PictureSignal* Picture = nullptr;

private:
    void BuildForm();
    // A profile is cleared, and drawn again at the next mouse move, when it
    // is for another picture or was drawn at another size.
    void ClearRowProfile();
    void ClearColumnProfile();
    // The profiles under the last mouse position, while the window shows.
    void ProfileAgain();
    void SaveEnvelope(int command, int column, int row);

    int m_lastRow = -1;
    int m_lastColumn = -1;
    int m_mouseX = 0;
    int m_mouseY = 0;
};

extern TImageForm* ImageForm;
