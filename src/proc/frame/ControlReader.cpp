/*
 * Reads values from controls for the conversions. The strict numeric reads share ParseNamed, which
 * puts the control's name before a parse error; the others pass on what the control holds.
 */
#include "proc/frame/ControlReader.h"

#include "core/Errors.h"
#include "core/Numbers.h"
#include "toolkit/Buttons.h"
#include "toolkit/Control.h"
#include "toolkit/ListControls.h"
#include "toolkit/RangeControls.h"
#include "toolkit/ShownName.h"

namespace {

// The result type follows from parse, so one wrapper serves integers and reals. Only EConvertError
// is caught and renamed; any other exception passes through unchanged.
template <class Parse> auto ParseNamed(const TControl& Control, Parse parse)
{
    try {
        return parse(Control.Text());
    } catch (const EConvertError& error) {
        throw EConvertError(NamedForUser(Control) + ": " + error.what());
    }
}

} // namespace

const std::string& ControlText(const TControl& Control)
{
    return Control.Text();
}

int ControlInt(const TControl& Control)
{
    return ParseNamed(Control, [](const std::string& text) { return StrToInt(text); });
}

double ControlFloat(const TControl& Control)
{
    return ParseNamed(Control, [](const std::string& text) { return StrToFloat(text); });
}

float ControlLenientFloat(const TControl& Control)
{
    // Bypasses ParseNamed, as text without a leading number reads as 0 instead of being refused.
    return ReadFloat(Control.Text());
}

bool ControlChecked(const TCheckBox& Box)
{
    return Box.Checked();
}

bool ControlDown(const TSpeedButton& Button)
{
    return Button.Down();
}

int ControlIndex(const TItemsControl& List)
{
    return List.ItemIndex();
}

int ControlPosition(const TRangeControl& Range)
{
    return Range.Position();
}
