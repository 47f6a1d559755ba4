#pragma once
// The conversion tabs of the main window by caption.
#include <string>

class TControl;
class TForm1;
class TTabSheet;

// The page of PageControl1 captioned caption (exactly); throws TUsageError
// naming the known captions when there is none.
TTabSheet& TabPage(TForm1& form, const std::string& caption);

// The page of PageControl1 that holds control; null for a control of no tab.
const TTabSheet* TabOf(const TForm1& form, const TControl& control);
