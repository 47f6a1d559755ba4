#pragma once
// Two pictures into one: each result column blends the matching columns of
// the pair, weighted along the picture by the morphing curve.
#include "proc/frame/Outcome.h"
#include "proc/morphing/MorphSettings.h"

class DblPictureSignal;
class MorphCoeffs;
class PictureSignal;
class TProgress;

// The pair into result, as wide as the wider picture and as high as the
// taller one, which takes the curve's weight; two progress loops over the
// columns, one blending and one drawing. Refused, with the result untouched,
// with "Empty data!" when a picture has no pixels and with "Sorry: the result
// picture is pure black" when nothing is brighter than black; Esc keeps the
// columns blended.
TOutcome MorphPictures(const DblPictureSignal& pair, PictureSignal& result, const TMorphSettings& settings,
                       const MorphCoeffs& curve, TProgress& progress);
