#pragma once
// A key with the modifiers held, as a form's short cut. Keys are virtual key
// codes: 'A' to 'Z', and the constants below.
#include <functional>

constexpr int VK_TAB = 9;
constexpr int VK_RETURN = 13;
constexpr int VK_SPACE = 32;
constexpr int VK_F1 = 0x70;
// Plus and minus, on the main keys or the keypad.
constexpr int VK_ADD = 0x6B;
constexpr int VK_SUBTRACT = 0x6D;

struct TShortCut {
    int Key = 0;
    bool Ctrl = false;
    bool Shift = false;
    bool operator==(const TShortCut&) const = default;
};

struct TShortCutBinding {
    TShortCut Key;
    std::function<void()> Action;
};
