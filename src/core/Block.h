#pragma once
// The numeric container: an owned vector of doubles with an abscissa, a domain
// marker and a range-check switch deciding what an out-of-range access does.
#include "core/Assert.h"

#include <cstdint>
#include <string>

enum TDomain : std::uint8_t {
    dmTime = 0, // plain samples
    dmComp = 1, // packed complex spectrum
    dmPower = 2, // power spectrum in the first half
};

struct BlockExtremes {
    double dMax;
    double dMin;
    std::int32_t iMax;
    std::int32_t iMin;
};

// Smallest M with 2^M >= N; asserts that N is a power of two.
int Log2Exact(int N);

class Block {
public:
    Block();
    explicit Block(int n);
    // Copies the elements only; the header starts at its defaults.
    Block(const Block& other);
    Block& operator=(const Block& other);
    // Moves take the elements and the whole header; the source is left empty.
    Block(Block&& other) noexcept;
    Block& operator=(Block&& other) noexcept;
    virtual ~Block();

    // Frees the elements and allocates n zeros; resets the whole header.
    void Resize(int n);
    int GetSize() const { return m_iSize; }
    double* Data() { return m_pData; }
    const double* Data() const { return m_pData; }

    // Out of range: assertion with checking on, the shared dummy (0.0) with it off.
    double& operator[](int i)
    {
        if (i >= 0 && i < m_iSize)
            return m_pData[i];
        TL_ASSERT(!m_bDoCheckRange);
        s_dDummy = 0.0;
        return s_dDummy;
    }
    double operator[](int i) const
    {
        if (i >= 0 && i < m_iSize)
            return m_pData[i];
        TL_ASSERT(!m_bDoCheckRange);
        return 0.0;
    }

    // A negative iKf becomes the last index (of the first half for dmPower).
    void NormalizeRange(int& iKd, int& iKf) const;

    Block& Fill(double value, int iKd = 0, int iKf = -1);
    // Source elements iKd..iKf to this block from iKn; the range is normalised against this block.
    Block& Copy(const Block& source, int iKd = 0, int iKf = -1, int iKn = 0);
    Block& operator+=(const Block& bOper);
    Block& operator-=(const Block& bOper);
    // Packed complex product when both are dmComp, else element-wise.
    Block& operator*=(const Block& bOper);
    // Element-wise; a zero divisor gives 0.0.
    Block& operator/=(const Block& bOper);
    Block& operator+=(double x);
    Block& operator*=(double x);
    Block& RemoveMean();
    Block& SignedSqrt();
    Block& ToDecibels();
    Block& FromDecibels();
    BlockExtremes MinMax(int iKd = 0, int iKf = -1) const;
    double Mean(int iKd = 0, int iKf = -1) const;
    // Sample standard deviation (n-1); a single element divides by zero.
    double StdDev(int iKd = 0, int iKf = -1) const;
    Block& Differentiate();
    // out[i] := next[i]*x + (*this)[i]*(1 - x) for every index of this block,
    // 1 - x taken in single precision.
    void Blend(const Block& next, Block& out, float x) const;
    // Every element raised to x (the math policy's power); x == 0 gives 1.0 everywhere.
    Block& RaiseToPower(double x);
    // Fills destination by linear interpolation over this block, first and last
    // elements onto first and last; into one element, element 0 is copied.
    void StretchInto(Block& destination) const;

    // Block files (BlockFile.cpp). iCount < 0 reads to the last element the
    // header counts; elements the file does not hold read as 0.0.
    bool ReadFromFile(const std::string& path, int iStart = 0, int iCount = -1);
    bool WriteToFile(const std::string& path) const;

    std::int32_t m_iSize = 0;
    double* m_pData = nullptr;
    double m_dStart = 0.0;
    double m_dStep = 1.0;
    TDomain m_eDomain = dmTime;
    std::uint8_t m_cReserved = 0;
    bool m_bDoCheckRange = true;
    char m_szYLabel[10] = {};

private:
    void ResetHeader();
    void CheckSameSize(const Block& bOper) const;

    inline static double s_dDummy = 0.0;
};
