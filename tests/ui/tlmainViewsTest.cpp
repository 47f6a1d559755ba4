// The double click on a preview: the bitmap view for a picture, a beep for nothing.
#include "signals/PictureSignal.h"
#include "ui/TImageForm.h"
#include "tlmainWorkflowFixture.h"

namespace {

class PreviewViewsTest : public WorkflowTest {
protected:
    void SetUp() override
    {
        WorkflowTest::SetUp();
        imageForm = std::make_unique<TImageForm>();
        ImageForm = imageForm.get();
    }
    void TearDown() override
    {
        ImageForm = nullptr;
        imageForm.reset();
        WorkflowTest::TearDown();
    }
    std::unique_ptr<TImageForm> imageForm;
};

TEST_F(PreviewViewsTest, APicturePreviewOpensTheBitmapViewAndAnEmptyOneBeeps)
{
    SelectTab(form->InvFourieTabSheet);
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

    form->ResImage.DblClick();
    EXPECT_EQ(platform.Beeps, 1) << "the result is an empty sound";
    EXPECT_EQ(platform.ModalRuns, 1);
}

} // namespace
