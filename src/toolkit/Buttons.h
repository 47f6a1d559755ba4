#pragma once
// Buttons and the check box.
#include "toolkit/Control.h"

// A push button. Click() sets the modal result of its form (when it has one)
// and fires OnClick.
class TButton : public TControl {
public:
    std::string ClassName() const override { return "TButton"; }
    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int modalResult) { m_modalResult = modalResult; }
    bool Default() const { return m_default; }
    void SetDefault(bool isDefault);
    bool Cancel() const { return m_cancel; }
    void SetCancel(bool isCancel);
    void Click() override;

private:
    int m_modalResult = 0;
    bool m_default = false;
    bool m_cancel = false;
};

// A button that carries a glyph in the classic toolkit; here it has none.
class TBitBtn : public TButton {
public:
    std::string ClassName() const override { return "TBitBtn"; }
};

// A toggle button. Buttons with the same non-zero GroupIndex under one parent
// form a group in which at most one is down. SetDown fires nothing; Click()
// toggles as a user's click does and then fires OnClick.
class TSpeedButton : public TControl {
public:
    std::string ClassName() const override { return "TSpeedButton"; }
    int GroupIndex() const { return m_groupIndex; }
    void SetGroupIndex(int groupIndex) { m_groupIndex = groupIndex; }
    bool AllowAllUp() const { return m_allowAllUp; }
    void SetAllowAllUp(bool allowAllUp) { m_allowAllUp = allowAllUp; }
    bool Down() const { return m_down; }
    void SetDown(bool down);
    bool Flat() const { return m_flat; }
    void SetFlat(bool flat);
    void Click() override;

private:
    void ReleaseOthersInGroup();
    int m_groupIndex = 0;
    bool m_allowAllUp = false;
    bool m_down = false;
    bool m_flat = false;
};

// SetChecked fires OnClick when the value changes, from code too; Click()
// toggles the box.
class TCheckBox : public TControl {
public:
    std::string ClassName() const override { return "TCheckBox"; }
    bool Checked() const { return m_checked; }
    void SetChecked(bool checked);
    void Click() override { SetChecked(!m_checked); }

private:
    bool m_checked = false;
};
