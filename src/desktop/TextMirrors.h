#pragma once
// Mirrors of TEdit (a line edit) and TLabel (a word-wrapping label).
#include "desktop/ControlMirror.h"

class QLabel;
class QLineEdit;
class TEdit;
class TLabel;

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

// A caption as the classic toolkit shows it on a label: "&&" is an ampersand,
// a single "&" only marks the next letter and is not shown.
QString WithoutMnemonic(const std::string& caption);
