#pragma once
// The about window: help text, version history and the update page.
#include "toolkit/Buttons.h"
#include "toolkit/EditControls.h"
#include "toolkit/Form.h"
#include "toolkit/PageControl.h"

class TSettings;

class TAboutForm : public TForm {
public:
    TAboutForm();

    // The update address from the settings: key "UpdateURL" of section "About".
    void ReadSettings(const TSettings& settings);

    // Opens the address of URLEdit with the desktop's default program.
    void GoButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);

    TPageControl PageControl1;
    TTabSheet GeneralSheet;
    TMemo Memo1;
    TTabSheet HistorySheet;
    TMemo Memo2;
    TTabSheet UpdateSheet;
    TLabel Label1;
    TEdit URLEdit;
    TButton GoButton;
    TButton CloseButton;

    static const char* const kDefaultUpdateURL;

private:
    void BuildForm();
};

extern TAboutForm* AboutForm;
