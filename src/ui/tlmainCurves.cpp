// The two coefficient curves: Apply, clicks on their graphs, Load and Save.
#include "ui/tlmain.h"

// ApplyButton and the Morph controls work on MorphCurve and its view, the FiltProf and FileEnv
// controls on ProfileCurve and its view. The lambdas capture this, so they must not be called once
// the form is gone.
void TForm1::WireCurveHandlers()
{
    ApplyButton.OnClick = [this](TObject* s) { ApplyButtonClick(s); };
    MorphGraphImage.OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        MorphGraphImageMouseUp(s, b, sh, x, y);
    };
    MorphLoadBtn.OnClick = [this](TObject* s) { MorphLoadBtnClick(s); };
    MorphSaveBtn.OnClick = [this](TObject* s) { MorphSaveBtnClick(s); };
    FiltProfApplyBtn.OnClick = [this](TObject* s) { FiltProfApplyBtnClick(s); };
    FiltProfileImage.OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        FiltProfileImageMouseUp(s, b, sh, x, y);
    };
    FileEnvLoadButton.OnClick = [this](TObject* s) { FileEnvLoadButtonClick(s); };
    FileEnvSaveButton.OnClick = [this](TObject* s) { FileEnvSaveButtonClick(s); };
}

void TForm1::LoadCurve(MorphCoeffs& Curve)
{
    // Both curves load through this one dialog, so they share its folder and its last file name. A
    // cancelled dialog leaves the curve as it was.
    if (OpenDialog3.Execute())
        Curve.LoadFromFile(OpenDialog3.FileName);
}

void TForm1::SaveCurve(const MorphCoeffs& Curve)
{
    // The curve is written only after the dialog is confirmed; cancelling touches no file.
    if (CurveSaveDialog.Execute())
        Curve.SaveToFile(CurveSaveDialog.FileName);
}

void TForm1::ApplyButtonClick(TObject*)
{
    MorphCurveView->FromGrid();
}

void TForm1::MorphGraphImageMouseUp(TObject*, TMouseButton, TShiftState, int X, int Y)
{
    // The button and shift state are ignored, so a release of any mouse button over the graph sets
    // the curve.
    MorphCurveView->SetFromMouse(X, Y);
}

void TForm1::MorphLoadBtnClick(TObject*)
{
    LoadCurve(*MorphCurve);
}

void TForm1::MorphSaveBtnClick(TObject*)
{
    SaveCurve(*MorphCurve);
}

void TForm1::FiltProfApplyBtnClick(TObject*)
{
    ProfileCurveView->FromGrid();
}

void TForm1::FiltProfileImageMouseUp(TObject*, TMouseButton, TShiftState, int X, int Y)
{
    ProfileCurveView->SetFromMouse(X, Y);
}

void TForm1::FileEnvLoadButtonClick(TObject*)
{
    LoadCurve(*ProfileCurve);
}

void TForm1::FileEnvSaveButtonClick(TObject*)
{
    SaveCurve(*ProfileCurve);
}
