/*
 * Each mirror hands a new widget to TControlMirror and keeps a reference to its control, which
 * must outlive it.
 */
#pragma once
// Mirrors of TTrackBar (a slider), TUpDown (two arrow buttons) and
// TProgressBar.
#include "desktop/ControlMirror.h"

class QProgressBar;
class QSlider;
class TProgressBar;
class TTrackBar;
class TUpDown;

class TTrackBarMirror : public TControlMirror {
public:
    TTrackBarMirror(TTrackBar& bar, QWidget* parent);

protected:
    void Sync() override;

private:
    TTrackBar& m_bar;
    // The same widget that the base holds, kept under its own type.
    QSlider* m_slider;
};

// Overrides no Sync: the arrows show nothing of the control's state, and only clicks pass, from
// widget to control.
class TUpDownMirror : public TControlMirror {
public:
    TUpDownMirror(TUpDown& upDown, QWidget* parent);
    QSize PreferredSize() const override;

private:
    TUpDown& m_upDown;
};

class TProgressBarMirror : public TControlMirror {
public:
    TProgressBarMirror(TProgressBar& bar, QWidget* parent);
    QSize PreferredSize() const override;

protected:
    void Sync() override;

private:
    TProgressBar& m_bar;
    QProgressBar* m_progress;
};
