// The double click on a preview: the bitmap view for a picture, the spectrum
// view for a mono sound, a beep for nothing.
#include "tlmainWorkflowFixture.h"

#include "signals/PictureSignal.h"
#include "signals/StereoWaveSignal.h"
#include "ui/tlimage.h"
#include "ui/tlspectr.h"

namespace {

// Adds the bitmap view and the spectrum view to the workflow fixture and points the globals
// ImageForm and SpectrumForm at them, so that a double click has a window to open. A test queues a
// callback with PushModal before the click; it reads the view while it is open and leaves what it
// saw in locals, which are checked once DblClick returns.
class PreviewViewsTest : public WorkflowTest {
protected:
    void SetUp() override
    {
        // The base comes first because it installs the platform and the main form that the rest
        // works with.
        WorkflowTest::SetUp();
        imageForm = std::make_unique<TImageForm>();
        ImageForm = imageForm.get();
        spectrumForm = std::make_unique<TSpectrumForm>();
        SpectrumForm = spectrumForm.get();
    }
    void TearDown() override
    {
        // Each global is cleared before its form is destroyed, so it never points at a dead view;
        // the base goes last because it removes the platform.
        SpectrumForm = nullptr;
        spectrumForm.reset();
        ImageForm = nullptr;
        imageForm.reset();
        WorkflowTest::TearDown();
    }
    std::unique_ptr<TImageForm> imageForm;
    std::unique_ptr<TSpectrumForm> spectrumForm;
};

TEST_F(PreviewViewsTest, APicturePreviewOpensTheBitmapViewAndAnEmptyOneBeeps)
{
    SelectTab(form->Sheet("Inverse Fourie"));
    LoadByDialog(Bmp("lines.bmp", 12, 32, 5));
    PictureSignal* shown = nullptr;
    int width = 0;
    platform.PushModal([&](TForm& window) {
        EXPECT_EQ(&window, ImageForm);
        shown = ImageForm->Picture;
        width = ImageForm->Image1.Picture().Width();
    });
    form->SrcImage.DblClick();
    EXPECT_EQ(shown, form->SourceSignal.get());
    EXPECT_EQ(width, 12);
    EXPECT_EQ(platform.Beeps, 0);

    // No modal callback is queued for this click: it must beep instead, and ModalRuns stays at the
    // one run of the source picture.
    form->ResImage.DblClick();
    EXPECT_EQ(platform.Beeps, 1) << "the result is an empty sound";
    EXPECT_EQ(platform.ModalRuns, 1);
}

TEST_F(PreviewViewsTest, ASoundOpensTheSpectrumWithTheAnalysisBlockSizeAStereoOneToo)
{
    SelectTab(form->Sheet("Fourie"));
    form->FourieSizes.SetItemIndex(2);
    LoadByDialog(Wav("tone.wav", Sine(8192, 64.0)));
    WaveSignal* shown = nullptr;
    std::string size;
    platform.PushModal([&](TForm& window) {
        EXPECT_EQ(&window, SpectrumForm);
        shown = SpectrumForm->Wave;
        size = SpectrumForm->specSizes.Text();
    });
    form->SrcImage.DblClick();
    EXPECT_EQ(shown, form->SourceSignal.get());
    EXPECT_EQ(size, "128");

    // Ticked before the load, so the two-channel file is kept as one StereoWaveSignal and not
    // reduced to a single channel.
    form->FourColors.SetChecked(true);
    platform.PushFile(Wav("both.wav", Stereo(Sine(8192, 64.0), Sine(8192, 32.0)), 44100, 2));
    form->LoadBtn.Click();
    ASSERT_NE(dynamic_cast<StereoWaveSignal*>(form->SourceSignal.get()), nullptr);
    // Cleared so that the pointer left by the mono sound cannot stand in for a view that did not
    // open.
    shown = nullptr;
    platform.PushModal([&](TForm&) { shown = SpectrumForm->Wave; });
    form->SrcImage.DblClick();
    EXPECT_EQ(shown, form->SourceSignal.get()) << "a stereo sound opens the spectrum view too";
    EXPECT_EQ(platform.Beeps, 0);
}

} // namespace
