#pragma once
// What a load of the main window's source came to.
#include <string>

enum TLoadResult {
    lrLoaded, // the source holds what its files held
    lrCancelled, // a file dialog was cancelled
    lrRefused, // the active tab takes no such source; nothing changed
    lrUnreadable // a file could not be read, as its loader's message said
};

struct TLoadOutcome {
    TLoadResult Result = lrLoaded;
    // Why nothing was loaded, as a batch reports it; empty when loaded.
    std::string Reason;

    bool Loaded() const { return Result == lrLoaded; }
    // The tab's fresh signals are in place, whether or not the files could be read.
    bool Prepared() const { return Result == lrLoaded || Result == lrUnreadable; }
};
