#pragma once
// What the status line says about a signal, and whether it holds anything.
#include <string>

class TSignalBase;
class WaveSignal;

// A sound's duration, rate and channels ("2.0 s, 44100 Hz, mono"), a
// picture's size ("512 × 256"), both sizes of a pair; "empty" when the
// signal holds nothing.
std::string SignalFacts(TSignalBase* signal);
// Samples, or a picture of at least one pixel (for a pair, the first).
bool HoldsData(TSignalBase* signal);
// A sound's length in seconds; 0 without a rate.
double Duration(const WaveSignal& sound);
// Seconds with one decimal, as the status line writes them.
std::string Seconds(double seconds);
