#include "toolkit/RangeControls.h"
#include "toolkit/EditControls.h"
#include <algorithm>
#include <charconv>

void TTrackBar::SetMin(int min)
{
    m_min = min;
    m_max = std::max(m_max, m_min);
    m_position = std::clamp(m_position, m_min, m_max);
    Changed();
}

void TTrackBar::SetMax(int max)
{
    m_max = max;
    m_min = std::min(m_min, m_max);
    m_position = std::clamp(m_position, m_min, m_max);
    Changed();
}

void TTrackBar::SetPosition(int position)
{
    position = std::clamp(position, m_min, m_max);
    if (position == m_position) return;
    m_position = position;
    Changed();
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

TUpDown::~TUpDown() = default;

void TUpDown::SetMin(int min)
{
    m_min = min;
    m_max = std::max(m_max, m_min);
    SetPosition(m_position);
    Changed();
}

void TUpDown::SetMax(int max)
{
    m_max = max;
    m_min = std::min(m_min, m_max);
    SetPosition(m_position);
    Changed();
}

void TUpDown::SetPosition(int position)
{
    position = std::clamp(position, m_min, m_max);
    bool changed = position != m_position;
    m_position = position;
    WriteAssociate();
    if (changed) Changed();
}

namespace {
// The edit's text as an integer, when it is one.
bool EditNumber(const TEdit& edit, int& value)
{
    const std::string& text = edit.Text();
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}
}

void TUpDown::SetAssociate(TEdit* edit)
{
    m_associate = edit;
    int value = 0;
    if (m_associate && EditNumber(*m_associate, value)) m_position = std::clamp(value, m_min, m_max);
    WriteAssociate();
}

void TUpDown::WriteAssociate()
{
    if (m_associate) m_associate->SetText(std::to_string(m_position));
}

void TUpDown::ClickButton(TUDBtnType button)
{
    int base = m_position;
    int value = 0;
    if (m_associate && EditNumber(*m_associate, value)) base = value;
    long long next = static_cast<long long>(base) + (button == btNext ? m_increment : -m_increment);
    SetPosition(static_cast<int>(std::clamp<long long>(next, m_min, m_max)));
    Fire(OnClick, this);
}

void TProgressBar::SetMin(int min)
{
    m_min = min;
    m_max = std::max(m_max, m_min);
    m_position = std::clamp(m_position, m_min, m_max);
    Changed();
}

void TProgressBar::SetMax(int max)
{
    m_max = max;
    m_min = std::min(m_min, m_max);
    m_position = std::clamp(m_position, m_min, m_max);
    Changed();
}

void TProgressBar::SetPosition(int position)
{
    position = std::clamp(position, m_min, m_max);
    if (position == m_position) return;
    m_position = position;
    Changed();
}

namespace {
constexpr long long kDisplayRange = 65535;
}

int TProgressBar::DisplayMax() const
{
    return static_cast<int>(std::min<long long>(static_cast<long long>(m_max) - m_min, kDisplayRange));
}

int TProgressBar::DisplayPosition() const
{
    long long range = static_cast<long long>(m_max) - m_min;
    long long offset = static_cast<long long>(m_position) - m_min;
    if (range <= kDisplayRange) return static_cast<int>(offset);
    return static_cast<int>(offset * kDisplayRange / range);
}
