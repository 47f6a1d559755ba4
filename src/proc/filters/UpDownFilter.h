#pragma once
// The smoother's state machine: a rising input is followed with the rise
// coefficient, a falling one with the fall coefficient; 0 follows the input
// exactly, 1 holds the old value.
#include "proc/kernels/Filter.h"

class UpDownFilter : public Filter {
public:
    UpDownFilter(float rise, float fall) : m_fU(rise), m_fU1(1.0f - rise), m_fD(fall), m_fD1(1.0f - fall) {}
    ~UpDownFilter() override = default;

    float Step(float x)
    {
        m_fY = x > m_fY ? m_fY * m_fU + x * m_fU1 : m_fY * m_fD + x * m_fD1;
        return m_fY;
    }

private:
    float m_fY = 0.0f;
    float m_fU;
    float m_fU1;
    float m_fD;
    float m_fD1;
};
