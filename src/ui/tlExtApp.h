#pragma once
// The external application dialog: the result handed to a program of the
// user's list through a temporary file, watched every 500 ms, and the file
// loaded back as the source of the chosen tab once the program has ended.
#include "toolkit/Buttons.h"
#include "toolkit/Dialogs.h"
#include "toolkit/EditControls.h"
#include "toolkit/FileStamp.h"
#include "toolkit/Form.h"
#include "toolkit/ListControls.h"
#include "toolkit/Process.h"
#include "toolkit/Timer.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TSettings;
class TSignalBase;

class TExtAppForm : public TForm {
public:
    // The stores of the picture and the sound applications; either may be null.
    TExtAppForm(TSettings* ImageApps, TSettings* WaveApps);
    ~TExtAppForm() override;

    // The dialog, shown modally for Result, the main window's result, which
    // it holds only while shown.
    void ShowFor(TSignalBase& Result);
    // On showing: the tabs that can take the file back and the list that fits Signal.
    void FormActivate(TObject* Sender);
    // The applications of Store; without a store the dialog closes.
    void LoadList();
    void AddBitBtnClick(TObject* Sender);
    void RemoveBitBtnClick(TObject* Sender);
    // Writes Signal to the temporary file and starts the selected application with it.
    void ExecBitBtnClick(TObject* Sender);
    // Loads a file that its program left unchanged when it ended.
    void LoadBackBitBtnClick(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    // Whether the dialog may go on: no application runs, or the user agreed to end it.
    bool CancelRunning();
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    // Before the private folder goes with the program: every file there that
    // a program wrote or changed, and that was not loaded back, is moved to
    // the home folder, and each move is reported.
    void KeepEditedFiles();

    TListBox ExtAppListBox;
    TBitBtn AddBitBtn;
    TBitBtn RemoveBitBtn;
    TBitBtn ExecBitBtn;
    TBitBtn LoadBackBitBtn;
    TBitBtn ExitBtn;
    TLabel Label1;
    TListBox TabListBox;
    TEdit TmpFileEdit;
    TTimer Timer1;
    TOpenDialog OpenDialog1;

    // The result the dialog was shown for, until a load back replaces it; not owned.
    TSignalBase* Signal = nullptr;
    // The list in use; not owned.
    TSettings* Store = nullptr;
    std::unique_ptr<TProcess> RunningProcess;

private:
    void BuildForm();
    // tl_temp.bmp or tl_temp.wav in the private temporary folder.
    std::string TemporaryPath() const;
    // The file named in TmpFileEdit as the source of the chosen tab; the dialog closes.
    void LoadBack();
    // Moves an edited file out of the private folder and says where; "" when
    // it could not be moved.
    std::string KeepEditedFile(const std::string& path);
    // Load back is offered while the file the program left unchanged waits.
    void ShowWaitingFile();

    TSettings* m_imageApps;
    TSettings* m_waveApps;
    // The temporary file as written, while its program runs.
    std::optional<TFileStamp> m_written;
    // A file that its program left unchanged, kept for Load back.
    std::string m_waiting;
    // Every file handed to a program in this run, as it was written.
    std::map<std::string, TFileStamp> m_handedOut;
    // The captions of the tabs that TabListBox offers, item by item.
    std::vector<std::string> m_receivers;
};

extern TExtAppForm* ExtAppForm;
