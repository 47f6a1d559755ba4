// The "Morphing" and "Filters" tabs driven as a user would: their curves'
// graphs, tables and files, Convert, and "Use result" chaining the filters.
#include "tlmainWorkflowFixture.h"

#include "core/Block.h"
#include "signals/DblPictureSignal.h"
#include "signals/PictureSignal.h"
#include "toolkit/Application.h"

namespace {

// Borrowed pointer: the signal stays owned by the unique_ptr passed in. Null comes back for an
// empty pointer and for a signal of another type, so a test asserts on it, or on its bitmap,
// before it reads pixels.
PictureSignal* Picture(const std::unique_ptr<TSignalBase>& signal)
{
    return dynamic_cast<PictureSignal*>(signal.get());
}

// Reads only the lowest byte of the pixel, which is enough because the test pictures are grey and
// their channels are equal. The bitmap must exist.
int GreyAt(PictureSignal& picture, int x, int y)
{
    return static_cast<int>(picture.GetBitmap()->ScanLine(y)[x] & 0xFF);
}

class PictureEffectsTest : public WorkflowTest {
protected:
    // A grey picture with a white pixel at (x, y).
    std::string Dot(const std::string& name, int width, int height, int x, int y, std::uint32_t grey = 0x40)
    {
        TBitmap bitmap(width, height);
        // Multiplying by 0x010101 copies the grey into the three colour bytes: 0x40 gives
        // 0x404040, and the OR makes it the opaque 0xFF404040. The dot is written after the fill,
        // which would otherwise cover it.
        for (int r = 0; r < height; ++r)
            std::fill_n(bitmap.ScanLine(r), width, 0xFF000000u | grey * 0x010101u);
        bitmap.ScanLine(y)[x] = 0xFFFFFFFFu;
        bitmap.SaveToFile(Path(name));
        return Path(name);
    }

    // Sends just the release of the right button, with an empty shift state and no press before
    // it.
    void Click(TImage& graph, int x, int y) { graph.MouseUp(mbRight, {}, x, y); }
};

// The two pictures are black with a dot in opposite corners, (0, 0) and (3, 2), so one pixel read
// at each corner tells which picture the result took there.
TEST_F(PictureEffectsTest, MorphingBlendsTheTwoLoadedPictures)
{
    SelectTab(form->Sheet("Morphing"));
    // Both files are queued before the press, because the two dialogs are answered in this order
    // while Press runs.
    platform.PushFile(Dot("one.bmp", 4, 3, 0, 0, 0x00));
    platform.PushFile(Dot("two.bmp", 4, 3, 3, 2, 0x00));
    Press(form->LoadBtn);
    // Curve all 1: "Image 1" alone, whatever the pair's selector says.
    for (int k = 0; k < 11; ++k)
        form->MorphCoeffGrid.EditCell(1, k + 1, "1");
    Press(form->ApplyButton);
    Convert();
    PictureSignal* result = Picture(form->ResultSignal);
    ASSERT_NE(result, nullptr);
    ASSERT_NE(result->GetBitmap(), nullptr);
    EXPECT_EQ(GreyAt(*result, 0, 0), 255);
    EXPECT_EQ(GreyAt(*result, 3, 2), 0);
    EXPECT_TRUE(form->SaveBtn.Enabled());
    EXPECT_FALSE(dynamic_cast<DblPictureSignal&>(*form->SourceSignal).m_bFirst) << "still on Image 2, as shown";

    // A click at the bottom of the graph over the last point lowers the end of the curve.
    Click(form->MorphGraphImage, 238, 64);
    // Grid row 0 holds no point: the 11 points sit in rows 1 to 11, so row 11 is the end of the
    // curve, the value at 1.0.
    EXPECT_EQ(form->MorphCoeffGrid.Cells(1, 11), "0.00");
    EXPECT_EQ(form->MorphCurve->ValueAt(1.0), 0.0);
    Convert();
    // The curve runs across the width, so column 3 of 0..3 meets its end. With the coefficient now
    // 0 there, the pixel comes from the second picture, whose dot is at (3, 2).
    EXPECT_EQ(GreyAt(*Picture(form->ResultSignal), 3, 2), 255) << "the last column is Image 2";
}

TEST_F(PictureEffectsTest, MorphingWithOnlyOnePictureHasNoData)
{
    SelectTab(form->Sheet("Morphing"));
    platform.PushFile(Dot("one.bmp", 4, 3, 0, 0));
    platform.PushCancel();
    Press(form->LoadBtn);
    // Drops whatever loading reported, so that the message checked below can only come from
    // Convert.
    platform.Messages.clear();
    // Convert runs inside Dispatch, and its failure is then expected as an "Error" message box,
    // not as an exception that ends the test.
    EXPECT_TRUE(Application->Dispatch([&] { Convert(); }));
    ASSERT_NE(platform.LastMessage(), nullptr);
    EXPECT_EQ(platform.LastMessage()->Title, "Error");
    EXPECT_EQ(platform.LastMessage()->Text, "Empty data!");
    EXPECT_FALSE(form->SaveBtn.Enabled());
}

TEST_F(PictureEffectsTest, CurvesGoToFilesAndComeBack)
{
    // The profile curve falls to 0 at its end; saved, reset and loaded again.
    form->FiltProfileGrid.EditCell(1, 100, "0");
    Press(form->FiltProfApplyBtn);
    const std::string file = Path("profile.env");
    // The name is given without an extension, yet the file read back below is profile.env: saving
    // adds it.
    platform.PushFile(Path("profile"));
    Press(form->FileEnvSaveButton);
    ASSERT_FALSE(platform.Dialogs.empty());
    EXPECT_EQ(platform.Dialogs.back().Filter, "Envelope files (*.env)|*.env");
    EXPECT_EQ(platform.Dialogs.back().FileName, "envelope");
    Block saved;
    ASSERT_TRUE(saved.ReadFromFile(file));
    EXPECT_EQ(saved.GetSize(), 100);
    // Row 100 of the grid is element 99 of the block, as the rows count from 1.
    EXPECT_EQ(saved[99], 0.0);

    // The end goes back to 1 before loading; without this step the 0.00 expected below could be
    // the value left in the grid and would prove nothing about the file.
    form->FiltProfileGrid.EditCell(1, 100, "1");
    Press(form->FiltProfApplyBtn);
    platform.PushFile(file);
    Press(form->FileEnvLoadButton);
    EXPECT_EQ(platform.Dialogs.back().Filter, "Envelope files (*.env)|*.env");
    EXPECT_EQ(form->FiltProfileGrid.Cells(1, 100), "0.00");
    EXPECT_EQ(form->FiltProfileGrid.Cells(1, 1), "1.00");

    // The morphing curve takes the same file, resampled to its 11 points.
    platform.PushFile(file);
    Press(form->MorphLoadBtn);
    EXPECT_EQ(form->MorphCoeffGrid.Cells(1, 1), "1.00");
    // The only zero in the file is its last value, so taking point 90 for the last row misses it
    // and the row reads 1.00.
    EXPECT_EQ(form->MorphCoeffGrid.Cells(1, 11), "1.00") << "decimation takes point 90 of 100";
    platform.PushCancel();
    Press(form->MorphSaveBtn);
    // "envelope" is the name the save dialog offered for the profile; a cancelled dialog must not
    // write under such a default name.
    EXPECT_FALSE(std::filesystem::exists(Path("envelope.env")));
}

TEST_F(PictureEffectsTest, ACurveIsSavedOnlyAsAnEnvelopeFile)
{
    // The file exists beforehand with known text, so the last check shows that the refusal comes
    // before anything is written.
    TempFolder::Write(Path("fade.txt"), "notes");
    platform.PushFile(Path("fade.txt"));
    Press(form->MorphSaveBtn);
    EXPECT_TRUE(platform.HasMessage("Error", "Can not save " + Path("fade.txt") + ": a curve is saved as .env"));
    EXPECT_EQ(TempFolder::Read(Path("fade.txt")), "notes");
}

TEST_F(PictureEffectsTest, UseResultChainsTheFilters)
{
    SelectTab(form->Sheet("Filters"));
    LoadByDialog(Dot("dot.bmp", 9, 5, 4, 2));
    // Kept only to compare addresses: Use result without a result must leave the very same source
    // object in place.
    TSignalBase* loaded = form->SourceSignal.get();
    Press(form->UseResultButton);
    EXPECT_EQ(form->SourceSignal.get(), loaded) << "no result yet: nothing changes";

    form->FiltersPageControl.Select(&form->SmoothTabSheet);
    for (TEdit* edit :
         {&form->FrontSmoothEdit1, &form->BackSmoothEdit1, &form->FrontSmoothEdit2, &form->BackSmoothEdit2})
        edit->SetText("0");
    Convert();
    TSignalBase* smoothed = form->ResultSignal.get();
    ASSERT_NE(Picture(form->ResultSignal)->GetBitmap(), nullptr);
    // The white dot comes out as 254 and not 255, since the smoothing works on fractions and
    // truncates when it writes the pixel.
    EXPECT_EQ(GreyAt(*Picture(form->ResultSignal), 4, 2), 254);

    Press(form->UseResultButton);
    // The result object itself becomes the source, with no copy made, so the address taken before
    // the press must match.
    EXPECT_EQ(form->SourceSignal.get(), smoothed);
    EXPECT_EQ(Picture(form->ResultSignal)->GetBitmap(), nullptr) << "a new, empty result";
    EXPECT_FALSE(form->SaveBtn.Enabled());
    EXPECT_EQ(form->SourceSignal->GetCanvas(), form->SrcImage.Canvas());
    EXPECT_EQ(form->SrcImage.Hint(), "9 X 5\nDouble click to enlarge");

    form->FiltersPageControl.Select(&form->MedianTabSheet);
    // With 3 here the lone dot is outvoted by its grey neighbours, so the median at (4, 2) is a
    // grey and not a value near 254.
    form->FiltMedianXEdit.SetText("3");
    Convert();
    PictureSignal* median = Picture(form->ResultSignal);
    ASSERT_NE(median->GetBitmap(), nullptr);
    // The dot is gone; the grey 64 became 63 in the smoothing and 62 here (each writes trunc(v * 255)).
    EXPECT_EQ(GreyAt(*median, 4, 2), 62);
    EXPECT_TRUE(form->SaveBtn.Enabled());

    // After a second hand-over the previous smoothed source is freed once.
    Press(form->UseResultButton);
    // The median is still alive, because ownership moved with it from result to source. The
    // pointer smoothed is stale from here on and must not be dereferenced.
    EXPECT_EQ(form->SourceSignal.get(), static_cast<TSignalBase*>(median));
}

TEST_F(PictureEffectsTest, FilteringAPictureThatFailedToLoadHasNoData)
{
    SelectTab(form->Sheet("Filters"));
    LoadByDialog(Path("missing.bmp"));
    // The failed load may have reported something of its own, which must not be taken for
    // Convert's message.
    platform.Messages.clear();
    EXPECT_TRUE(Application->Dispatch([&] { Convert(); }));
    ASSERT_NE(platform.LastMessage(), nullptr);
    EXPECT_EQ(platform.LastMessage()->Text, "Empty data!");
    EXPECT_FALSE(form->SaveBtn.Enabled());
    Press(form->UseResultButton);
    // Use result after the failed Convert keeps a picture signal as the result, still without a
    // bitmap.
    EXPECT_EQ(Picture(form->ResultSignal)->GetBitmap(), nullptr);
}

} // namespace
