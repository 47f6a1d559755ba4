/*
 * Keeps a position inside a range and tells the view when something shown has changed. Every
 * change of position goes through StorePosition, which clamps it and then calls PositionStored,
 * where TUpDown copies it into its edit. User actions (Move, ClickButton) set the position first
 * and fire their event afterwards, so a handler sees the new value.
 */
#include "toolkit/RangeControls.h"
#include "toolkit/EditControls.h"
#include <algorithm>
#include <charconv>

void TRangeControl::SetMin(int min)
{
    m_min = min;
    // Both limits are put in order before the position is stored, since std::clamp requires Min
    // not above Max.
    m_max = std::max(m_max, m_min);
    StorePosition(m_position);
    Changed();
}

void TRangeControl::SetMax(int max)
{
    m_max = max;
    m_min = std::min(m_min, m_max);
    StorePosition(m_position);
    Changed();
}

void TRangeControl::SetPosition(int position)
{
    if (StorePosition(position))
        Changed();
}

bool TRangeControl::StorePosition(int position)
{
    position = std::clamp(position, m_min, m_max);
    const bool changed = position != m_position;
    m_position = position;
    PositionStored();
    return changed;
}

void TTrackBar::SetFrequency(int frequency)
{
    m_frequency = std::max(frequency, 1);
    Changed();
}

void TTrackBar::Move(int position)
{
    SetPosition(position);
    Fire(OnChange, this);
}

namespace {
// The edit's text as an integer, when it is one.
bool EditNumber(const TEdit& edit, int& value)
{
    const std::string& text = edit.Text();
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12a", " 12", an empty text and a value too large for int
    // are all refused.
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}
} // namespace

void TUpDown::SetAssociate(TEdit* edit)
{
    m_associate = edit;
    int value = 0;
    // The number read is clamped and written back to the edit: with the range 0..100, "150"
    // becomes "100". Without a number the current position is stored again, which fills the edit.
    StorePosition(m_associate && EditNumber(*m_associate, value) ? value : Position());
}

void TUpDown::PositionStored()
{
    if (m_associate)
        m_associate->SetText(std::to_string(Position()));
}

void TUpDown::ClickButton(TUDBtnType button)
{
    int base = Position();
    int value = 0;
    if (m_associate && EditNumber(*m_associate, value))
        base = value;
    // Computed in long long and clamped before narrowing, so a step near the limits of int cannot
    // overflow.
    long long next = static_cast<long long>(base) + (button == btNext ? m_increment : -m_increment);
    SetPosition(static_cast<int>(std::clamp<long long>(next, Min(), Max())));
    Fire(OnClick, this);
}

namespace {
constexpr long long kDisplayRange = 65535;
}

int TProgressBar::DisplayMax() const
{
    return static_cast<int>(std::min<long long>(static_cast<long long>(Max()) - Min(), kDisplayRange));
}

int TProgressBar::DisplayPosition() const
{
    long long range = static_cast<long long>(Max()) - Min();
    long long offset = static_cast<long long>(Position()) - Min();
    if (range <= kDisplayRange)
        return static_cast<int>(offset);
    // For the range 0..131070, position 65536 gives 65536 * 65535 / 131070 = 32768. The product
    // needs more than 32 bits, hence long long.
    return static_cast<int>(offset * kDisplayRange / range);
}
