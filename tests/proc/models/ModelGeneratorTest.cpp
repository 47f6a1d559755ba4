#include "proc/ProcFixture.h"
#include "proc/ScriptedProgress.h"

#include "proc/models/ModelGenerator.h"

#include <algorithm>

namespace {

// The kernel alone: a triangle whose peak lies at the argument's percentage
// of the block, the block repeated; the progress steps through the block
// once and ends.
TEST(ModelGenerator, ATriangleBlockPeaksAtItsArgumentAndRepeats)
{
    TModelSettings settings;
    settings.kind = mkTriangle;
    settings.blockSize = 200;
    settings.blocks = 3;
    settings.argument = 25.0f;
    settings.rate = 8000.0f;
    WaveSignal sound(nullptr);
    TScriptedProgress progress;
    ASSERT_EQ(GenerateModel(sound, settings, progress).Kind, TOutcomeKind::Produced);
    EXPECT_EQ(progress.Units, 100);
    EXPECT_TRUE(progress.Ended);
    EXPECT_EQ(sound.m_Format.nSamplesPerSec, 8000u);
    const std::vector<double> samples = Channel(sound, 0, 1);
    ASSERT_EQ(samples.size(), 600u);
    for (int b = 0; b < 3; ++b) {
        const auto block = samples.begin() + b * 200;
        EXPECT_EQ(std::max_element(block, block + 200) - block, 50) << b;
        EXPECT_EQ(block[50], 32767) << b;
        EXPECT_TRUE(std::is_sorted(block, block + 51)) << b;
        EXPECT_TRUE(std::is_sorted(block + 50, block + 200, std::greater<>())) << b;
    }
}

} // namespace
