// The names a batch writes for a source.
#include "ui/BatchNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row of the table: the four arguments of BatchResultNames and the names expected in order.
struct NamesCase {
    const char* Source;
    const char* Extension;
    // Adds _L and _R, one name per pass.
    bool TwoPasses;
    // Adds _A and _F, one name per result. With two passes as well, the pass comes first: _L_A,
    // _L_F, _R_A, _R_F.
    bool TwoResults;
    std::vector<std::string> Names;
};

TEST(BatchNamesTest, ResultNamesFollowTheNameOfTheFile)
{
    // A source that already has the result's extension, in either case, gets _P so that the result
    // does not overwrite it: song.wav gives song_P.wav. Only a dot inside the file name starts an
    // extension, so neither my.dir nor the leading dot of .hidden counts.
    const NamesCase cases[] = {
        {"/m/song.wav", "bmp", false, false, {"/m/song.bmp"}},
        {"/m/song.wav", "wav", false, false, {"/m/song_P.wav"}},
        {"/m/song.wav", "wav", true, false, {"/m/song_P_L.wav", "/m/song_P_R.wav"}},
        {"/m/talk.wav", "bmp", true, false, {"/m/talk_L.bmp", "/m/talk_R.bmp"}},
        {"/m/voice.wav", "bmp", false, true, {"/m/voice_A.bmp", "/m/voice_F.bmp"}},
        {"/m/v.wav", "bmp", true, true, {"/m/v_L_A.bmp", "/m/v_L_F.bmp", "/m/v_R_A.bmp", "/m/v_R_F.bmp"}},
        {"/m/a.bmp", "wav", false, false, {"/m/a.wav"}},
        {"/m/pic.jpeg", "wav", false, false, {"/m/pic.wav"}},
        {"/m/noext", "wav", false, false, {"/m/noext.wav"}},
        {"/m/wav", "wav", false, false, {"/m/wav.wav"}},
        {"/m/bmp", "bmp", false, false, {"/m/bmp.bmp"}},
        {"/m/SONG.WAV", "wav", false, false, {"/m/SONG_P.wav"}},
        {"/m/SONG.WAV", "bmp", false, false, {"/m/SONG.bmp"}},
        {"/my.dir/song", "wav", false, false, {"/my.dir/song.wav"}},
        {"/my.dir/pic.bmp", "wav", false, false, {"/my.dir/pic.wav"}},
        {"/m/.hidden", "wav", false, false, {"/m/.hidden.wav"}},
        {"song.wav", "bmp", false, false, {"song.bmp"}},
    };
    for (const NamesCase& c : cases)
        EXPECT_EQ(BatchResultNames(c.Source, c.Extension, c.TwoPasses, c.TwoResults), c.Names) << c.Source;
}

TEST(BatchNamesTest, RealPathMergesSpellingsOfOneFileButKeepsCase)
{
    // The dot and the step through a/.. vanish, leaving the same path, though this test creates
    // none of these files.
    EXPECT_EQ(RealPath("/tmp/./a/../x.wav"), RealPath("/tmp/x.wav"));
    EXPECT_NE(RealPath("/tmp/Take1.wav"), RealPath("/tmp/take1.wav"));
}

} // namespace
