// Flag tiles.
#include "frontend/FlagView.h"

#include <cctype>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/Records.h"

namespace {

// Six hex digits; anything else gives the menus' deep blue.
Color TileColour(const std::string& hex) {
    if (hex.size() != 6 || hex == "FFFFFF") return {0.11f, 0.25f, 0.48f, 1.0f};
    unsigned value = 0;
    for (char c : hex) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return {0.11f, 0.25f, 0.48f, 1.0f};
        value = value * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(c))
                                                       ? c - '0'
                                                       : std::toupper(c) - 'A' + 10);
    }
    return {static_cast<float>((value >> 16) & 0xff) / 255.0f,
            static_cast<float>((value >> 8) & 0xff) / 255.0f,
            static_cast<float>(value & 0xff) / 255.0f, 1.0f};
}

}  // namespace

void FlagView::Show(const std::string& abbreviation, const std::string& hexColour) {
    if (tile) tile->color = TileColour(hexColour);
    if (label) label->text = abbreviation;
}

void FlagView::Show(const TeamRecord& team) {
    Show(team.abbr.value_or(""), team.color.value_or(""));
}
