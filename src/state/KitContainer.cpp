/*
 * Finds a team's kit texture by walking the list in order and skipping null entries.
 */
#include "state/KitContainer.h"

#include "platform/render/Texture.h"
#include "state/GameState.h"

std::shared_ptr<Texture> KitContainer::SearchByName(const std::string& abbreviation) const {
    for (const auto& kit : kits)
        if (kit && GameState::ToUpperCase(kit->name) == abbreviation) return kit;
    return nullptr;
}
