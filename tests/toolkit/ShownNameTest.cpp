// How messages name a control: as the window shows it, then by its name.
#include "ToolkitFixture.h"
#include "toolkit/Buttons.h"
#include "toolkit/Containers.h"
#include "toolkit/EditControls.h"
#include "toolkit/ListControls.h"
#include "toolkit/ShownName.h"

namespace {

TEST(ShownName, AControlIsNamedByItsCaptionOrTheLabelJustBeforeIt)
{
    TPanel panel;
    TLabel sizeLabel, unitLabel;
    TComboBox sizes;
    TEdit range, after;
    TCheckBox log;
    TButton button;
    sizeLabel.SetCaption("&Size:");
    unitLabel.SetCaption("Range && level, dB");
    log.SetCaption("L&og");
    button.SetCaption("Go");
    sizes.SetName("FourieSizes");
    range.SetName("FourieRange");
    after.SetName("Other");
    log.SetName("FourieLog");
    range.SetText("120");
    // In the parent's order: a label names the next control only.
    for (TControl* control :
         std::initializer_list<TControl*>{&sizeLabel, &sizes, &unitLabel, &range, &button, &after, &log})
        control->SetParent(&panel);

    EXPECT_EQ(NamedForUser(sizes), "Size (FourieSizes)");
    EXPECT_EQ(NamedForUser(range), "Range & level, dB (FourieRange)") << "the text of an edit is no caption";
    EXPECT_EQ(NamedForUser(after), "Other");
    EXPECT_EQ(NamedForUser(log), "Log (FourieLog)");

    TEdit alone;
    alone.SetName("PauseEdit");
    EXPECT_EQ(NamedForUser(alone), "PauseEdit");
}

} // namespace
