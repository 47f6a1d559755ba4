#pragma once
// The conversion tabs of the main window by caption.
#include <string>
#include <utility>
#include <vector>

class TControl;
class TForm1;
class TTabSheet;

// The page of PageControl1 captioned caption (exactly); throws TUsageError
// naming the known captions when there is none.
TTabSheet& TabPage(TForm1& form, const std::string& caption);

// The page of PageControl1 that holds control; null for a control of no tab.
const TTabSheet* TabOf(const TForm1& form, const TControl& control);

// Each NAME=VALUE of assignments in order, as ChangeTo's change run by the
// event dispatcher. Throws TUsageError at a name that is no control of form,
// a control of another tab than page, or a value its control cannot take.
void ApplyAssignments(TForm1& form, const TTabSheet& page,
                      const std::vector<std::pair<std::string, std::string>>& assignments);
