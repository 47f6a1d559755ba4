#pragma once
// A key with the modifiers held, as an action's short cut. Keys are virtual
// key codes: 'A' to 'Z', '0' to '9', and the constants below; Key 0 is none.
#include <string>

constexpr int VK_TAB = 9;
constexpr int VK_RETURN = 13;
constexpr int VK_ESCAPE = 27;
constexpr int VK_SPACE = 32;
constexpr int VK_F1 = 0x70;
constexpr int VK_OEM_PLUS = 0xBB;
constexpr int VK_OEM_MINUS = 0xBD;

struct TShortCut {
    int Key = 0;
    bool Ctrl = false;
    bool Shift = false;
    bool operator==(const TShortCut&) const = default;
};

// As menus show it: "Ctrl+Shift+S", "Ctrl+Return", "Space", "F1", "Ctrl++"; empty for none.
std::string ShortCutText(const TShortCut& key);
