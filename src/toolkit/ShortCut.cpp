/*
 * Turns a short cut into the text shown for it, with KeyName naming the key and ShortCutText
 * putting Ctrl, then Shift, before it.
 */
#include "toolkit/ShortCut.h"

namespace {

std::string KeyName(int key)
{
    switch (key) {
    case VK_TAB:
        return "Tab";
    case VK_RETURN:
        return "Return";
    case VK_ESCAPE:
        return "Esc";
    case VK_SPACE:
        return "Space";
    case VK_F1:
        return "F1";
    case VK_OEM_PLUS:
        return "+";
    case VK_OEM_MINUS:
        return "-";
    default:
        if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
            return std::string(1, static_cast<char>(key));
        // A key without a name, 0 included, makes ShortCutText return an empty text even when
        // modifiers are set.
        return {};
    }
}

} // namespace

std::string ShortCutText(const TShortCut& key)
{
    const std::string name = KeyName(key.Key);
    if (name.empty())
        return {};
    return std::string(key.Ctrl ? "Ctrl+" : "") + (key.Shift ? "Shift+" : "") + name;
}
