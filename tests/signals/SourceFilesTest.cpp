// Sources that are not regular files: refused with a message at once, never
// waited on.
#include "SignalsTest.h"

#include "signals/PictureSignal.h"
#include "signals/SoundFiles.h"
#include "signals/StereoWaveSignal.h"

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using SourceFilesTest = PictureDecoderTest;

TEST_F(SourceFilesTest, AFifoADeviceOrAFolderIsRefusedWithoutWaiting)
{
    const std::string fifo = PathOf("f.wav");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string picturesFifo = PathOf("f.png");
    ASSERT_EQ(::mkfifo(picturesFifo.c_str(), 0600), 0);
    const std::string folder = PathOf("folder.wav");
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    for (const std::string& path : {fifo, picturesFifo, std::string("/dev/zero"), folder}) {
        SCOPED_TRACE(path);
        platform.Messages.clear();
        auto loads = std::async(std::launch::async, [&] {
            WaveSignal mono(nullptr);
            mono.LoadFromFile(path);
            StereoWaveSignal stereo(nullptr);
            stereo.LoadFromFile(path);
            PictureSignal picture(nullptr);
            picture.LoadFromFile(path);
            return !IsStereoSound(path) && mono.GetCount() == 0 && stereo.GetCount() == 0 && !picture.GetBitmap();
        });
        if (loads.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            // A writer lets a blocked reader go on, so that the test ends.
            ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK));
            FAIL() << "a load waits on " << path;
        }
        EXPECT_TRUE(loads.get());
        const std::string expected = "Error: Can not load " + path + "\nnot a regular file";
        EXPECT_EQ(Messages(), (std::vector<std::string>{expected, expected, expected}));
    }
}

} // namespace
