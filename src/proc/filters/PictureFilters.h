#pragma once
// One picture into a grey picture of the same size through the filter the
// settings name: Smooth, Median, Echo or Profile.
#include "proc/filters/FilterSettings.h"
#include "proc/frame/Outcome.h"

class MorphCoeffs;
class PictureSignal;
class TProgress;

// The filtered source into result, with the source's scales; one progress
// unit a line (Smooth, Median, Profile) or a copy (Echo). Refused, with the
// result untouched, with "Empty data!" for a picture without pixels, with
// "Nothing to be done." (the plain box) for a median window of one pixel, and
// silently for no filter; Esc keeps the lines done, the others black.
// profile: the curve of the Profile filter.
TOutcome FilterPicture(PictureSignal& source, PictureSignal& result, const TFilterSettings& settings,
                       const MorphCoeffs& profile, TProgress& progress);
