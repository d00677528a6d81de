// Flag pictures, or tiles where a team has none.
#include "frontend/FlagView.h"

#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "state/FlagManager.h"
#include "state/Records.h"
#include "state/TeamColour.h"

namespace {

// The team's colour; white (no colour given) would hide the white label, so it gives the menus'
// deep blue.
Color TileColour(const std::string& hex) {
    const Color c = TeamColour::Parse(hex);
    return c == Color::white() ? Color{0.11f, 0.25f, 0.48f, 1.0f} : c;
}

}  // namespace

void FlagView::Show(const std::string& abbreviation, const std::string& hexColour) {
    auto* flags = FlagManager::Instance();
    auto picture = flags ? flags->SearchByName(abbreviation) : nullptr;
    if (tile) {
        tile->sprite = picture;
        tile->color = picture ? Color::white() : TileColour(hexColour);
    }
    if (label) label->text = picture ? "" : abbreviation;
}

void FlagView::Show(const TeamRecord& team) {
    Show(team.abbr.value_or(""), team.color.value_or(""));
}
