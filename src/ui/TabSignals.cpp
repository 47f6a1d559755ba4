/*
 * Maps a conversion tab's caption to the kinds of signal it reads and yields, through one constant
 * table searched row by row; tabs with the same kinds and pages share a row.
 */
#include "ui/TabSignals.h"

namespace {

const TTabSignals kTabSignals[] = {
    {{"Fourie"}, skWave, skPicture, nullptr, nullptr},
    {{"Inverse Fourie", "Musical", "Threads", "Vibrations"}, skPicture, skWave, nullptr, nullptr},
    {{"Envelopes"}, skWave, skPicturePair, "Magnitude", "Frequency"},
    {{"Inverse Envelopes"}, skPicturePair, skWave, "Magnitude", "Frequency"},
    {{"Morphing"}, skPicturePair, skPicture, "Image 1", "Image 2"},
    {{"Filters"}, skPicture, skPicture, nullptr, nullptr},
    {{"Convolution", "Shuffle"}, skWave, skWave, nullptr, nullptr},
    {{"Models", "Physical Models"}, skNone, skWave, nullptr, nullptr},
};

} // namespace

const TTabSignals* FindTabSignals(const std::string& caption)
{
    for (const TTabSignals& row : kTabSignals)
        for (const char* rowCaption : row.Captions)
            if (caption == rowCaption)
                return &row;
    return nullptr;
}

bool TabSourceIs(const std::string& caption, TSignalKind kind)
{
    // A caption without a row gives false for every kind, skNone included, so "Stereo" does not
    // pass for a tab that needs no source.
    const TTabSignals* row = FindTabSignals(caption);
    return row && row->Source == kind;
}
