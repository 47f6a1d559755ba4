#include "ui/FirstStartBounds.h"

#include <algorithm>

namespace {

constexpr int kComfortableWidth = 1000;
constexpr int kComfortableHeight = 700;

// Three quarters of side, at least comfortable where side has it, at least smallest.
int Share(int side, int comfortable, int smallest)
{
    const int share = std::max(side * 3 / 4, std::min(comfortable, side));
    return std::max(share, smallest);
}

} // namespace

TRect FirstStartBounds(const TRect& screen, int minWidth, int minHeight)
{
    if (screen.Width() <= 0 || screen.Height() <= 0)
        return {};
    const int width = Share(screen.Width(), kComfortableWidth, minWidth);
    const int height = Share(screen.Height(), kComfortableHeight, minHeight);
    // A window larger than the area starts at its top left, so that its title bar stays in reach.
    const int left = screen.Left + std::max(0, (screen.Width() - width) / 2);
    const int top = screen.Top + std::max(0, (screen.Height() - height) / 2);
    return Rect(left, top, left + width, top + height);
}
