/*
 * Goes through ChangeState, so setting the same bevel again notifies nobody.
 */
#include "toolkit/Containers.h"

void TPanel::SetBevelOuter(TBevelCut bevel) { ChangeState(m_bevelOuter, bevel); }
