#pragma once
// Mirrors of the buttons and the check box.
#include "desktop/ControlMirror.h"

class QCheckBox;
class QPushButton;
class QToolButton;
class TButton;
class TCheckBox;
class TSpeedButton;

// TButton and TBitBtn: a push button.
class TButtonMirror : public TControlMirror {
public:
    TButtonMirror(TButton& button, QWidget* parent);
    QSize PreferredSize() const override;

protected:
    void Sync() override;

private:
    TButton& m_button;
    QPushButton* m_push;
};

// TSpeedButton: a checkable tool button; one without a caption shows a
// white-and-black glyph.
class TSpeedButtonMirror : public TControlMirror {
public:
    TSpeedButtonMirror(TSpeedButton& button, QWidget* parent);

protected:
    void Sync() override;

private:
    TSpeedButton& m_button;
    QToolButton* m_tool;
};

class TCheckBoxMirror : public TControlMirror {
public:
    TCheckBoxMirror(TCheckBox& box, QWidget* parent);

protected:
    void Sync() override;

private:
    TCheckBox& m_box;
    QCheckBox* m_check;
};
