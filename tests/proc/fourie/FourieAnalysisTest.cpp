#include "proc/ProcFixture.h"
#include "proc/ScriptedProgress.h"

#include "proc/fourie/FourieAnalysis.h"

namespace {

constexpr int Rows = 32;
constexpr int Size = 2 * Rows;

// The kernel alone: a tone on bin 5 lights its row in every column, two
// passes of progress over the blocks; Esc keeps the columns analysed.
TEST(FourieAnalysis, AToneLightsItsRowAndEscKeepsTheColumnsAnalysed)
{
    TFourieSettings settings;
    settings.rows = Rows;
    auto sound = MakeSound(Tone(8 * Size, 20000, 5, Size), 8000);
    for (const int escAfter : {0, 4}) {
        PictureSignal picture(nullptr);
        TScriptedProgress progress(escAfter);
        const TOutcome outcome = AnalyseSpectrogram(*sound, picture, settings, progress);
        EXPECT_EQ(outcome.Kind, escAfter ? TOutcomeKind::Stopped : TOutcomeKind::Produced) << escAfter;
        ASSERT_TRUE(outcome.HoldsResult());
        EXPECT_EQ(progress.Units, 15);
        EXPECT_TRUE(progress.Ended);
        ASSERT_EQ(picture.GetWidth(), escAfter ? escAfter : 15);
        for (int b = 0; b < picture.GetWidth(); ++b)
            EXPECT_EQ(PixelAt(picture, b, Rows - 1 - 5), 0xFFFFFFu) << "column " << b;
    }
}

struct RefusalCase {
    const char* name;
    std::vector<double> samples;
    bool decibels;
    const char* message;
    TMessageBox box;
};

TEST(FourieAnalysis, ShortAndSilentSoundsAreRefusedWithThePictureUntouched)
{
    const RefusalCase cases[] = {
        {"a block less a sample", Tone(Size - 1, 20000, 5, Size), true, "Not enough data: 63 samples only.",
         TMessageBox::Plain},
        {"silence on the linear scale", std::vector<double>(4 * Size, 0.0), false, "Empty data!", TMessageBox::Error},
        {"silence on the decibel scale", std::vector<double>(4 * Size, 0.0), true, "Empty data!", TMessageBox::Error},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        TFourieSettings settings;
        settings.rows = Rows;
        settings.decibels = c.decibels;
        auto sound = MakeSound(c.samples, 8000);
        PictureSignal picture(nullptr);
        TScriptedProgress progress;
        const TOutcome outcome = AnalyseSpectrogram(*sound, picture, settings, progress);
        EXPECT_TRUE(outcome.IsRefused());
        EXPECT_EQ(outcome.Message, c.message);
        EXPECT_EQ(outcome.Box, c.box);
        EXPECT_EQ(picture.GetBitmap(), nullptr);
    }
}

} // namespace
