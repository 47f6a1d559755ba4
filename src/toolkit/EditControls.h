#pragma once
// Text controls: TEdit (fires OnChange whenever its text changes, from code
// too) and TLabel.
#include "toolkit/Control.h"

class TEdit : public TControl {
public:
    std::string ClassName() const override { return "TEdit"; }
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly);

    TNotifyEvent OnChange;

protected:
    void TextChanged() override { Fire(OnChange, this); }

private:
    bool m_readOnly = false;
};

class TLabel : public TControl {
public:
    std::string ClassName() const override { return "TLabel"; }
};
