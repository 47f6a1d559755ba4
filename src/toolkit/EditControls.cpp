#include "toolkit/EditControls.h"

void TEdit::SetReadOnly(bool readOnly)
{
    if (readOnly == m_readOnly) return;
    m_readOnly = readOnly;
    Changed();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    if (alignment == m_alignment) return;
    m_alignment = alignment;
    Changed();
}

TMemo::TMemo()
{
    m_lines.OnChange = [this] { Changed(); };
}

void TMemo::SetReadOnly(bool readOnly)
{
    if (readOnly == m_readOnly) return;
    m_readOnly = readOnly;
    Changed();
}

void TMemo::SetScrollBars(TScrollStyle scrollBars)
{
    if (scrollBars == m_scrollBars) return;
    m_scrollBars = scrollBars;
    Changed();
}
