#pragma once
// TApplication: the program-wide object `Application` with the message boxes,
// the exception dispatcher, beep, the Esc poll and ProcessMessages. All of it
// goes through the Platform.
#include <exception>
#include <functional>
#include <string>

class TForm;

class TApplication {
public:
    const std::string& Title() const { return m_title; }
    void SetTitle(const std::string& title) { m_title = title; }

    // A modal message box; returns the button pressed (IDOK, IDYES, IDNO ...).
    int MessageBox(const std::string& text, const std::string& caption, unsigned flags);
    // The box titled "Error" with an OK button and the error icon.
    void ShowError(const std::string& text);
    // A question with Yes and No; true for Yes.
    bool AskYesNo(const std::string& text, const std::string& caption);

    // Runs a handler; an Exception or std::exception escaping it is shown in
    // the exception box and the program goes on. Returns false when one escaped.
    bool Dispatch(const std::function<void()>& handler);
    // Shows an exception in the exception box (text: its message, title: Title).
    void ShowException(const std::exception& e);

    // Shows the main form and runs the message loop until it has closed.
    void Run(TForm& mainForm);

    void Beep();
    // Removes one pending key-down from the queue; true when it was Esc.
    bool PollEscape();
    // Lets pending paints, timers and posted calls run.
    void ProcessMessages();

private:
    std::string m_title;
};

// The program-wide application object.
extern TApplication* const Application;

// The plain message box titled with Application->Title, with an OK button.
void ShowMessage(const std::string& text);
