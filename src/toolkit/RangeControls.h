#pragma once
// Controls with a position in a range: TTrackBar, TUpDown, TProgressBar.
#include "toolkit/Control.h"

class TEdit;

// SetPosition (clamped to Min..Max) fires nothing; Move() is the user's drag
// and fires OnChange.
class TTrackBar : public TControl {
public:
    std::string ClassName() const override { return "TTrackBar"; }
    int Min() const { return m_min; }
    int Max() const { return m_max; }
    int Position() const { return m_position; }
    void SetMin(int min);
    void SetMax(int max);
    void SetPosition(int position);
    int Frequency() const { return m_frequency; }
    void SetFrequency(int frequency);
    void Move(int position);

    TNotifyEvent OnChange;

private:
    int m_min = 0;
    int m_max = 10;
    int m_position = 0;
    int m_frequency = 1;
};

enum TUDBtnType { btNext, btPrev };

// A spinner. Its position (clamped to Min..Max) is written as text into the
// associated edit, which then fires its OnChange; on association an edit
// holding a number gives the position instead. ClickButton() is the user's
// click: it starts from the edit's number when the edit holds one, steps by
// Increment and fires OnClick.
class TUpDown : public TControl {
public:
    ~TUpDown() override;
    std::string ClassName() const override { return "TUpDown"; }
    int Min() const { return m_min; }
    int Max() const { return m_max; }
    int Position() const { return m_position; }
    void SetMin(int min);
    void SetMax(int max);
    void SetPosition(int position);
    int Increment() const { return m_increment; }
    void SetIncrement(int increment) { m_increment = increment; }
    TEdit* Associate() const { return m_associate; }
    void SetAssociate(TEdit* edit);
    void ClickButton(TUDBtnType button);

private:
    void WriteAssociate();
    int m_min = 0;
    int m_max = 100;
    int m_position = 0;
    int m_increment = 1;
    TEdit* m_associate = nullptr;
};

// Position is kept in Min..Max whatever the range; the display is 16-bit, so
// the view shows a range above 65535 scaled into it (DisplayMax, DisplayPosition).
class TProgressBar : public TControl {
public:
    std::string ClassName() const override { return "TProgressBar"; }
    int Min() const { return m_min; }
    int Max() const { return m_max; }
    int Position() const { return m_position; }
    int Step() const { return m_step; }
    void SetMin(int min);
    void SetMax(int max);
    void SetPosition(int position);
    void SetStep(int step) { m_step = step; }
    void StepIt() { SetPosition(m_position + m_step); }
    int DisplayMax() const;
    int DisplayPosition() const;

private:
    int m_min = 0;
    int m_max = 100;
    int m_position = 0;
    int m_step = 10;
};
