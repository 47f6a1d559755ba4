#pragma once
// TAction: one command of a window, which its menu entry, its short cut and
// its buttons share. Whether it may run is its own state, unless EnabledWhen
// is set: then that decides, so that a button's state is the one place.
#include "toolkit/Object.h"
#include "toolkit/ShortCut.h"
#include <functional>
#include <string>

class TAction : public TObject {
public:
    std::string ClassName() const override { return "TAction"; }

    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& caption) { m_caption = caption; }
    const TShortCut& ShortCut() const { return m_shortCut; }
    void SetShortCut(const TShortCut& key) { m_shortCut = key; }

    bool Enabled() const { return EnabledWhen ? EnabledWhen() : m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    // A checkable action turns its check over each time it runs.
    bool Checkable() const { return m_checkable; }
    void SetCheckable(bool checkable) { m_checkable = checkable; }
    bool Checked() const { return m_checked; }
    void SetChecked(bool checked) { m_checked = checked; }

    // Runs OnExecute when enabled; false when it did not run.
    bool Execute();

    TNotifyEvent OnExecute;
    std::function<bool()> EnabledWhen;

private:
    std::string m_caption;
    TShortCut m_shortCut;
    bool m_enabled = true;
    bool m_checkable = false;
    bool m_checked = false;
};
