#pragma once
// The analysis of a sound into the bin values of half-overlapping blocks.
#include "proc/fourie/SpectrogramColumns.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class Block;

// What the analysis finds of each channel of each block besides its values,
// at block * channels + channel.
struct TBlockFacts {
    explicit TBlockFacts(std::size_t count) : maxima(count), largestPowers(count), kinds(count) {}

    std::vector<double> maxima; // the largest level of those that hold levels
    std::vector<double> largestPowers; // of those that hold powers; 0 for the others
    std::vector<TBinValues> kinds;
};

class TBlockAnalysis {
public:
    TBlockAnalysis(const std::int16_t* samples, std::size_t count, int n, int channels, bool decibels)
        : m_samples(samples), m_count(count), m_n(n), m_channels(channels), m_decibels(decibels)
    {}

    // Blocks first .. first + count - 1 into values, block first + t's from
    // values + t * stride on, each channel's n after the other's, and their
    // facts; block is the transform's working storage, of 2 n elements. On
    // the decibel scale a block whose powers are all positive, normal and
    // finite keeps its powers, any other its levels; on the linear scale
    // every block keeps its amplitudes.
    void Analyse(Block& block, int first, int count, double* values, std::size_t stride, TBlockFacts& facts) const;

    // The largest level of the channels that hold powers in blocks 0 ..
    // blocks-1, lowest() for none; largestPower is the largest of their
    // largest powers, valuesOf(b) gives block b's values. Only blocks whose
    // largest power is near largestPower are read.
    double LargestLevelOfPowers(const TBlockFacts& facts, int blocks, double largestPower,
                                const std::function<const double*(int b)>& valuesOf) const;

private:
    // One channel of a block, loaded into block, into its n bins; at is its
    // place in the facts.
    void AnalyseChannel(Block& block, std::size_t at, double* bins, TBlockFacts& facts) const;

    const std::int16_t* m_samples;
    std::size_t m_count;
    int m_n;
    int m_channels;
    bool m_decibels;
};
