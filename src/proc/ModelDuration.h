#pragma once
// The length of a generated sound as its tab shows it.
#include <string>

// N / fs x R seconds with 8 significant digits and " sec"; empty when fs
// reads as 0. The three texts are read leniently.
std::string DurationCaption(const std::string& size, const std::string& rate, const std::string& times);
