#pragma once
// An editable curve of coefficients in 0 .. 1 over evenly spaced offsets from
// 0 to 1, linear in between, kept in block files. It reports every change it
// makes to whoever shows it.
#include "core/Block.h"

#include <functional>
#include <string>
#include <vector>

class MorphCoeffs : public Block {
public:
    // n points of value initial.
    MorphCoeffs(int n, double initial);
    ~MorphCoeffs() override = default;

    int Points() const { return m_iPoints; }
    // The curve at offset x, x clamped to 0 .. 1.
    double ValueAt(double x) const;
    // The offset of point k.
    double OffsetOf(int k) const;
    // One value a point, clamped to 0 .. 1 by the caller; reported.
    void SetValues(const std::vector<double>& values);
    // Rescales the file's values to 0 .. 1 and resamples them onto the points;
    // reported. A file that is unreadable, empty or without a finite range
    // changes nothing.
    void LoadFromFile(const std::string& path);
    // Through a temporary file renamed over path; a failure shows
    // "Can not create <path>" and leaves an existing file as it was.
    bool SaveToFile(const std::string& path) const;

    // Called after every change the curve's own operations make (not after
    // writes to its elements through Block).
    void SetOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }

private:
    void Resample(const Block& values);
    void Changed() const;

    int m_iPoints;
    std::function<void()> m_onChange;
};
