// The scene's flag pictures, each named after a team's abbreviation, looked up by abbreviation
// in any letter case for every panel that shows a team.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "state/Singleton.h"

struct Sprite;

class FlagManager : public Singleton<FlagManager> {
public:
    std::vector<std::shared_ptr<Sprite>> flags;
    // Upper-cased picture name to picture; a later picture of the same name wins.
    std::map<std::string, std::shared_ptr<Sprite>> flagsByName;

    void Awake() override;
    // Rebuilds `flagsByName` from `flags` (creation does; so may a scene that changes `flags`).
    void IndexFlags();
    // The picture of `name` in any letter case; null when there is none.
    std::shared_ptr<Sprite> SearchByName(const std::string& name) const;
};
