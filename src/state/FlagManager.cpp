/*
 * Indexes the flags under upper-cased names on Awake and upper-cases each searched name the same
 * way, so a changed `flags` list goes unseen until IndexFlags runs again.
 */
#include "state/FlagManager.h"

#include "platform/ui/Sprite.h"
#include "state/GameState.h"

void FlagManager::Awake() {
    Singleton<FlagManager>::Awake();
    IndexFlags();
}

void FlagManager::IndexFlags() {
    flagsByName.clear();
    for (const auto& flag : flags)
        if (flag) flagsByName[GameState::ToUpperCase(flag->name)] = flag;
}

std::shared_ptr<Sprite> FlagManager::SearchByName(const std::string& name) const {
    auto it = flagsByName.find(GameState::ToUpperCase(name));
    return it == flagsByName.end() ? nullptr : it->second;
}
