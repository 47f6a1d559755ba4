#pragma once
// What the status line says about a signal, and whether it holds anything.
#include <cstdint>
#include <string>

class TSignalBase;
class WaveSignal;
struct WaveFormat;

// A sound's duration, rate and channels ("2.0 s, 44100 Hz, mono"), a
// picture's size ("512 × 256"), both sizes of a pair; "empty" when the
// signal holds nothing.
std::string SignalFacts(TSignalBase* signal);
// The same for a sound of frames frames in format, before its samples are read.
std::string SoundFacts(const WaveFormat& format, std::int64_t frames);
// Samples, or a picture of at least one pixel (for a pair, the first).
bool HoldsData(TSignalBase* signal);
// A sound's length in seconds; 0 without a rate.
double Duration(const WaveSignal& sound);
// Seconds with one decimal, as the status line writes them.
std::string Seconds(double seconds);
