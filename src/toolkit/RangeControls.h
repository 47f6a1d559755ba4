#pragma once
// Controls with a position in a range: TTrackBar, TUpDown, TProgressBar.
#include "toolkit/Control.h"

class TEdit;

// The position and range of these controls: a new Min above Max raises Max,
// a new Max below Min lowers Min, and the position is kept in Min..Max.
// Setting any of them fires nothing.
class TRangeControl : public TControl {
public:
    int Min() const { return m_min; }
    int Max() const { return m_max; }
    int Position() const { return m_position; }
    void SetMin(int min);
    void SetMax(int max);
    void SetPosition(int position);

protected:
    explicit TRangeControl(int max) : m_max(max) {}
    // Stores the position clamped to Min..Max without telling the view; true when it changed.
    bool StorePosition(int position);
    // Called whenever a position has been stored, changed or not.
    virtual void PositionStored() {}

private:
    int m_min = 0;
    int m_max;
    int m_position = 0;
};

// Move() is the user's drag and fires OnChange.
class TTrackBar : public TRangeControl {
public:
    TTrackBar() : TRangeControl(10) {}
    std::string ClassName() const override { return "TTrackBar"; }
    int Frequency() const { return m_frequency; }
    void SetFrequency(int frequency);
    void Move(int position);

    TNotifyEvent OnChange;

private:
    int m_frequency = 1;
};

enum TUDBtnType { btNext, btPrev };

// A spinner. Its position is written as text into the associated edit
// whenever it is stored, and the edit then fires its OnChange; on association
// an edit holding a number gives the position instead. ClickButton() is the
// user's click: it starts from the edit's number when the edit holds one,
// steps by Increment and fires OnClick.
class TUpDown : public TRangeControl {
public:
    TUpDown() : TRangeControl(100) {}
    std::string ClassName() const override { return "TUpDown"; }
    int Increment() const { return m_increment; }
    void SetIncrement(int increment) { m_increment = increment; }
    TEdit* Associate() const { return m_associate; }
    void SetAssociate(TEdit* edit);
    void ClickButton(TUDBtnType button);

protected:
    void PositionStored() override;

private:
    int m_increment = 1;
    TEdit* m_associate = nullptr;
};

// The display is 16-bit, so the view shows a range above 65535 scaled into
// it (DisplayMax, DisplayPosition).
class TProgressBar : public TRangeControl {
public:
    TProgressBar() : TRangeControl(100) {}
    std::string ClassName() const override { return "TProgressBar"; }
    int Step() const { return m_step; }
    void SetStep(int step) { m_step = step; }
    void StepIt() { SetPosition(Position() + m_step); }
    int DisplayMax() const;
    int DisplayPosition() const;

private:
    int m_step = 10;
};
