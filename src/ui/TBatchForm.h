#pragma once
// The batch dialog: the list of files that Run converts with the main
// window's active tab, each result saved beside its source.
#include "toolkit/Buttons.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Form.h"
#include "toolkit/ListControls.h"

#include <string>
#include <vector>

class TBatchForm : public TForm {
public:
    TBatchForm();

    void AddBtnClick(TObject* Sender);
    void RemoveBtnClick(TObject* Sender);
    // Refuses a run whose results clash, asks before overwriting, then runs
    // every file and empties the list.
    void OkBtnClick(TObject* Sender);
    void CancelBtnClick(TObject* Sender);
    // While a run lasts: it ends once the current file is done.
    void StopBtnClick(TObject* Sender);

    // Appends the files the list does not hold yet (by real path).
    void AddFiles(const std::vector<std::string>& Files);
    // Files dropped on the dialog: those of the sources' kind are added; with none, a beep.
    void DropFiles(const std::vector<std::string>& Files);

    TListBox FilesListBox;
    TButton AddBtn;
    TButton RemoveBtn;
    TButton OkBtn;
    TButton StopBtn;
    TButton CancelBtn;
    TOpenDialog OpenDialog1;

    // Set by the main window: the kinds of the active tab's sources and results.
    bool SoundSources = false;
    bool SoundResults = false;

private:
    void BuildForm();
    bool m_stopRequested = false;
};

extern TBatchForm* BatchForm;
