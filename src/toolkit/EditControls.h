#pragma once
// Text controls: TEdit (fires OnChange whenever its text changes, from code
// too), TLabel and TMemo.
#include "toolkit/Control.h"
#include "toolkit/Strings.h"

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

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

// epNone: the caption wraps at word ends; epPathEllipsis: each line stays
// one line, cut in its middle with an ellipsis where it is too long.
enum TEllipsisPosition { epNone, epPathEllipsis };

class TLabel : public TControl {
public:
    std::string ClassName() const override { return "TLabel"; }
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment);
    TEllipsisPosition EllipsisPosition() const { return m_ellipsis; }
    void SetEllipsisPosition(TEllipsisPosition position);

private:
    TAlignment m_alignment = taLeftJustify;
    TEllipsisPosition m_ellipsis = epNone;
};

// Several lines of text. Text is the lines joined with '\n'; setting either
// updates the other.
class TMemo : public TControl {
public:
    TMemo();
    std::string ClassName() const override { return "TMemo"; }
    TStrings& Lines() { return m_lines; }
    const TStrings& Lines() const { return m_lines; }
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly);
    TScrollStyle ScrollBars() const { return m_scrollBars; }
    void SetScrollBars(TScrollStyle scrollBars);

protected:
    void TextChanged() override;

private:
    void LinesChanged();
    bool m_syncing = false;
    TStrings m_lines;
    bool m_readOnly = false;
    TScrollStyle m_scrollBars = ssNone;
};
