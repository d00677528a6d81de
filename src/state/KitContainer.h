// The scene's kit textures, one per team, each named after the team's abbreviation: the body
// texture its players wear.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "state/Singleton.h"

class Texture;

class KitContainer : public Singleton<KitContainer> {
public:
    std::vector<std::shared_ptr<Texture>> kits;

    // The first kit whose name in upper case equals `abbreviation` exactly (callers pass the
    // abbreviation in upper case); null when none does.
    std::shared_ptr<Texture> SearchByName(const std::string& abbreviation) const;
};
