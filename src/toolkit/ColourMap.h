#pragma once
// Display colour maps: how a view shows a pixel. They change what is shown,
// never a picture's pixels.
#include <cstdint>
#include <string>
#include <vector>

enum TColourMap { cmGrey, cmViridis, cmMagma };

// The maps' names in the order of TColourMap.
const std::vector<std::string>& ColourMapNames();
// The colour pixel (0xFFRRGGBB) is shown in: itself under cmGrey, else the
// map's colour of its grey level.
std::uint32_t ShownColour(TColourMap map, std::uint32_t pixel);
// 0 .. 255, white 255: a pixel's grey level on the scale of its bytes.
int Intensity255(std::uint32_t pixel);
