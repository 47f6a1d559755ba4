#pragma once
// Mirrors of TEdit (a line edit) and TLabel (a word-wrapping label).
#include "desktop/ControlMirror.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TEdit;
class TLabel;
class TMemo;

class TEditMirror : public TControlMirror {
public:
    TEditMirror(TEdit& edit, QWidget* parent);

protected:
    void Sync() override;

private:
    TEdit& m_edit;
    QLineEdit* m_line;
};

class TLabelMirror : public TControlMirror {
public:
    TLabelMirror(TLabel& label, QWidget* parent);
    // The width of the unbroken text.
    QSize PreferredSize() const override;
    int HeightForWidth(int w) const override;

protected:
    void Sync() override;

private:
    TLabel& m_labelControl;
    QLabel* m_label;
};

// TMemo: lines of text; the user's edits reach the control unless it is read-only.
class TMemoMirror : public TControlMirror {
public:
    TMemoMirror(TMemo& memo, QWidget* parent);
    QSize PreferredSize() const override { return QSize(0, 0); }

protected:
    void Sync() override;

private:
    TMemo& m_memo;
    QPlainTextEdit* m_text;
};

// A caption as the classic toolkit shows it on a label: "&&" is an ampersand,
// a single "&" only marks the next letter and is not shown.
QString WithoutMnemonic(const std::string& caption);
