#pragma once
// The kinds of source and result signal of each conversion tab.
#include <initializer_list>
#include <string>

enum TSignalKind { skNone, skWave, skPicture, skPicturePair };

struct TTabSignals {
    std::initializer_list<const char*> Captions;
    TSignalKind Source;
    TSignalKind Result;
    // Captions of the two pages of a picture pair.
    const char* FirstPage;
    const char* SecondPage;
};

// The row of the tab captioned caption, or null ("Stereo" has none).
const TTabSignals* FindTabSignals(const std::string& caption);
// Whether the tab has a row and its source is of kind.
bool TabSourceIs(const std::string& caption, TSignalKind kind);
