#include "toolkit/EditControls.h"

void TEdit::SetReadOnly(bool readOnly)
{
    if (readOnly == m_readOnly) return;
    m_readOnly = readOnly;
    Changed();
}
