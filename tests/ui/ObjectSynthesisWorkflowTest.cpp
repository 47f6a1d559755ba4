// The "Threads" and "Vibrations" tabs driven as a user would: load a
// picture, set the tab, convert, look at the sound and the source preview.
#include "tlmainWorkflowFixture.h"

#include "core/Errors.h"
#include "signals/PictureSignal.h"
#include "toolkit/Application.h"

namespace {

class ObjectSynthesisWorkflowTest : public WorkflowTest {
protected:
    // Null when the source is not a picture.
    PictureSignal* SourcePicture() const { return dynamic_cast<PictureSignal*>(form->SourceSignal.get()); }
};

TEST_F(ObjectSynthesisWorkflowTest, BothTabsTurnAPictureIntoASound)
{
    struct TabCase {
        TTabSheet* tab;
        int samplesPerColumn;
    };
    // 8 columns of 64 rows: Threads sings 64 samples per column, Vibrations 1024.
    for (const TabCase& c : {TabCase{&form->Sheet("Threads"), 64}, TabCase{&form->Sheet("Vibrations"), 1024}}) {
        SCOPED_TRACE(c.tab->Caption());
        SelectTab(*c.tab);
        LoadByDialog(Bmp("row.bmp"));
        Convert();
        ASSERT_NE(ResultSound(), nullptr);
        EXPECT_EQ(ResultSound()->GetCount(), 8 * c.samplesPerColumn);
        EXPECT_EQ(ResultSound()->m_Format.nSamplesPerSec, 44100u);
        EXPECT_TRUE(form->PlayBtn.Enabled());
        EXPECT_TRUE(form->SaveBtn.Enabled());
        EXPECT_TRUE(platform.Messages.empty());
    }
}

TEST_F(ObjectSynthesisWorkflowTest, ShowObjectsMarksThePreviewOnly)
{
    struct TabCase {
        TTabSheet* tab;
        TCheckBox* colours; // unticked to show the box; Vibrations marks with its box hidden
        std::uint32_t mark;
    };
    // The one-row object ends up cyan on Threads, magenta where Vibrations sweeps it.
    for (const TabCase& c : {TabCase{&form->Sheet("Threads"), &form->ThreadColorCheckBox, 0x00FFFFu},
                             TabCase{&form->Sheet("Vibrations"), nullptr, 0xFF00FFu}}) {
        SCOPED_TRACE(c.tab->Caption());
        SelectTab(*c.tab);
        if (c.colours)
            c.colours->SetChecked(false);
        LoadByDialog(Bmp("row.bmp", 8, 64, 40));
        Convert();
        ASSERT_NE(ResultSound(), nullptr);
        const std::vector<std::int16_t> first = Samples(*ResultSound());
        const TBitmap& preview = form->SrcImage.Picture();
        int marked = 0;
        for (int y = 0; y < preview.Height(); ++y) {
            const std::uint32_t pixel = preview.ScanLine(y)[preview.Width() / 2] & 0xFFFFFF;
            EXPECT_NE(pixel, 0xFFFFFFu) << y;
            marked += pixel == c.mark;
        }
        EXPECT_GT(marked, 0);
        // The picture itself keeps its white row and black elsewhere, so the next run sings the same.
        const TBitmap& picture = *SourcePicture()->GetBitmap();
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                ASSERT_EQ(picture.ScanLine(y)[x] & 0xFFFFFF, y == 40 ? 0xFFFFFFu : 0u) << x << ", " << y;
        Convert();
        EXPECT_EQ(Samples(*ResultSound()), first);
    }
}

TEST_F(ObjectSynthesisWorkflowTest, FailuresKeepThePreviousSound)
{
    SelectTab(form->Sheet("Vibrations"));
    LoadByDialog(Bmp("row.bmp"));
    Convert();
    ASSERT_NE(ResultSound(), nullptr);
    const std::vector<std::int16_t> sound = Samples(*ResultSound());

    form->VibrPeriodEdit.SetText("0");
    EXPECT_FALSE(Application->Dispatch([&] { Convert(); }));
    ASSERT_NE(platform.LastMessage(), nullptr);
    EXPECT_TRUE(platform.LastMessage()->IsException);
    EXPECT_EQ(platform.LastMessage()->Text, EZeroDivide().Message());
    ASSERT_NE(ResultSound(), nullptr);
    EXPECT_EQ(Samples(*ResultSound()), sound);

    form->VibrPeriodEdit.SetText("100");
    LoadByDialog(Bmp("black.bmp", 8, 64, 64));
    Convert();
    EXPECT_EQ(platform.LastMessage()->Title, "Error");
    EXPECT_EQ(platform.LastMessage()->Text, "Empty data!");
}

} // namespace
