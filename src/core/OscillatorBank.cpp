/*
 * Sums a bank of sinusoids whose amplitudes glide linearly from one set of values to another
 * across a block. Each oscillator is a point (x, y) turned by a fixed rotation per sample, so no
 * sine is evaluated while running, and its state is written back so that the next block continues
 * in phase. Add lays the oscillators out in arrays padded to whole groups of eight; Glide clears
 * the output and runs one pass per group, each adding to what the earlier ones left there.
 */
#include "core/OscillatorBank.h"

#include "core/Simd.h"

#include <algorithm>

using namespace simd;

namespace {

constexpr int Lanes = 4;
// Oscillator vectors advanced side by side, so that their rotations overlap.
constexpr int Vectors = 2;
constexpr int Pass = Lanes * Vectors;

// Rows become columns: lane q of the k-th vector becomes lane k of the q-th.
TL_INLINE void Transpose(F64x4& a, F64x4& b, F64x4& c, F64x4& d)
{
    // Works in two rounds: pairs are interleaved first, ab02 being a0 b0 a2 b2, then halves are
    // joined, so that a ends as a0 b0 c0 d0 and c as a2 b2 c2 d2.
    const F64x4 ab02 = __builtin_shufflevector(a, b, 0, 4, 2, 6);
    const F64x4 ab13 = __builtin_shufflevector(a, b, 1, 5, 3, 7);
    const F64x4 cd02 = __builtin_shufflevector(c, d, 0, 4, 2, 6);
    const F64x4 cd13 = __builtin_shufflevector(c, d, 1, 5, 3, 7);
    a = __builtin_shufflevector(ab02, cd02, 0, 1, 4, 5);
    b = __builtin_shufflevector(ab13, cd13, 0, 1, 4, 5);
    c = __builtin_shufflevector(ab02, cd02, 2, 3, 6, 7);
    d = __builtin_shufflevector(ab13, cd13, 2, 3, 6, 7);
}

// A group's working copy, loaded once and kept in locals through the pass; only x and y change and
// need storing back.
struct TPassState {
    F64x4 x[Vectors], y[Vectors], c[Vectors], s[Vectors], from[Vectors], to[Vectors];
};

// Each oscillator's product for one sample, then one step of its rotation.
TL_INLINE void Step(TPassState& p, double fade, double rise, F64x4* products)
{
    const F64x4 u = Splat<F64x4>(fade);
    const F64x4 v = Splat<F64x4>(rise);
#pragma GCC unroll 4
    for (int g = 0; g < Vectors; ++g) {
        products[g] = p.x[g] * (p.from[g] * u + p.to[g] * v);
        // The old x is kept because the new y needs it after p.x[g] has been replaced.
        const F64x4 x = p.x[g];
        p.x[g] = x * p.c[g] - p.y[g] * p.s[g];
        p.y[g] = x * p.s[g] + p.y[g] * p.c[g];
    }
}

// Pass of Pass oscillators from first on, of which valid are summed, over n
// samples into out. Four samples at a time the products are turned so that a
// vector holds one oscillator at four samples; each sample's sum still grows
// oscillator by oscillator.
TL_INLINE void GlidePassBody(double* x, double* y, const double* c, const double* s, const double* from,
                             const double* to, int valid, const double* fade, const double* rise, int n, double* out)
{
    TPassState p;
#pragma GCC unroll 4
    for (int g = 0; g < Vectors; ++g) {
        p.x[g] = Load<F64x4>(x + g * Lanes);
        p.y[g] = Load<F64x4>(y + g * Lanes);
        p.c[g] = Load<F64x4>(c + g * Lanes);
        p.s[g] = Load<F64x4>(s + g * Lanes);
        p.from[g] = Load<F64x4>(from + g * Lanes);
        p.to[g] = Load<F64x4>(to + g * Lanes);
    }
    int j = 0;
    for (; j + Lanes <= n; j += Lanes) {
        F64x4 products[Lanes][Vectors];
#pragma GCC unroll 4
        for (int q = 0; q < Lanes; ++q)
            Step(p, fade[j + q], rise[j + q], products[q]);
        F64x4 byOscillator[Vectors][Lanes];
#pragma GCC unroll 4
        for (int g = 0; g < Vectors; ++g) {
#pragma GCC unroll 4
            for (int q = 0; q < Lanes; ++q)
                byOscillator[g][q] = products[q][g];
            Transpose(byOscillator[g][0], byOscillator[g][1], byOscillator[g][2], byOscillator[g][3]);
        }
        F64x4 sum = Load<F64x4>(out + j);
        // Both branches add in the same oscillator order. The partial group stops at valid, so the
        // padding lanes are rotated but never summed.
        if (valid == Pass) {
#pragma GCC unroll 4
            for (int g = 0; g < Vectors; ++g)
#pragma GCC unroll 4
                for (int k = 0; k < Lanes; ++k)
                    sum += byOscillator[g][k];
        } else {
            for (int o = 0; o < valid; ++o)
                sum += byOscillator[o / Lanes][o % Lanes];
        }
        Store(out + j, sum);
    }
    // The last n % 4 samples go on from the same rotation state and add the oscillators in the
    // same order as above.
    for (; j < n; ++j) {
        F64x4 products[Vectors];
        Step(p, fade[j], rise[j], products);
        double sum = out[j];
        for (int o = 0; o < valid; ++o)
            sum += products[o / Lanes][o % Lanes];
        out[j] = sum;
    }
#pragma GCC unroll 4
    for (int g = 0; g < Vectors; ++g) {
        Store(x + g * Lanes, p.x[g]);
        Store(y + g * Lanes, p.y[g]);
    }
}

TL_SIMD_KERNEL(void, GlidePass,
               (double* x, double* y, const double* c, const double* s, const double* from, const double* to, int valid,
                const double* fade, const double* rise, int n, double* out),
               (x, y, c, s, from, to, valid, fade, rise, n, out))

} // namespace

void TOscillatorBank::Add(double cosW, double sinW)
{
    // Room is made a whole group at a time, so a ninth oscillator grows the arrays to 16. The zero
    // padding stays zero under rotation, which leaves a slot used later in its initial state.
    if (m_count % Pass == 0) {
        const std::size_t size = m_count + Pass;
        for (std::vector<double>* v : {&m_x, &m_y, &m_cos, &m_sin, &m_from, &m_to})
            v->resize(size, 0.0);
    }
    // With x at 0 and y at 1, an oscillator given the cosine and sine of an angle w has x = -sin(j
    // w) after j steps, so its first sample is 0.
    m_y[m_count] = 1.0;
    m_cos[m_count] = cosW;
    m_sin[m_count] = sinW;
    ++m_count;
}

void TOscillatorBank::Glide(const double* from, const double* to, int n, double* out)
{
    std::fill(out, out + n, 0.0);
    // The ramps depend on n alone and are rebuilt only when it changes. For n = 4 rise is 0, 0.25,
    // 0.5, 0.75: it stops short of 1, so a next block whose from equals this to carries on without
    // repeating a value.
    if (static_cast<int>(m_fade.size()) != n) {
        m_fade.resize(n);
        m_rise.resize(n);
        for (int j = 0; j < n; ++j) {
            const double t = static_cast<double>(j) / n;
            m_fade[j] = 1.0 - t;
            m_rise[j] = t;
        }
    }
    // The passes load whole groups of eight, while only m_count values are read from the caller;
    // copying into the padded arrays keeps those loads in bounds.
    std::copy(from, from + m_count, m_from.begin());
    std::copy(to, to + m_count, m_to.begin());
    for (int first = 0; first < m_count; first += Pass)
        GlidePass(m_x.data() + first, m_y.data() + first, m_cos.data() + first, m_sin.data() + first,
                  m_from.data() + first, m_to.data() + first, std::min(Pass, m_count - first), m_fade.data(),
                  m_rise.data(), n, out);
}
