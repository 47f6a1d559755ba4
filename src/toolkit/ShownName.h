#pragma once
// How a message names a control: as the user reads it on the window, with
// the name the settings file and the command line use after it.
#include <string>

class TControl;

// The control's own caption (a check box, a radio group, a button), or else
// the caption of the label just before it on its parent, without '&' marks
// and a closing colon; empty when it shows none.
std::string ShownName(const TControl& Control);

// "Size (FourieSizes)", or the name alone for a control that shows none.
std::string NamedForUser(const TControl& Control);
