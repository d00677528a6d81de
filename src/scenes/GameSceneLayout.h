// The level-design numbers of the match scene, read from "Level/GameScene" (actors, marks,
// chase points, cameras, kits) and "Level/FieldPresets" (the 25 field sets) under assets/.
// A missing or broken file, or a missing entry, logs and falls back to a playable default.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "scenes/PlayerBuilder.h"

struct GameSceneLayout {
    struct Placement {
        Vector3 position;
        float yaw = 0;
    };
    struct CameraPlacement {
        Vector3 position;
        Vector3 euler;
        float fieldOfView = 40;
    };

    std::map<std::string, Placement> actors;
    std::map<std::string, Vector3> marks;
    std::array<Vector3, 9> chasePoints{};
    std::map<std::string, CameraPlacement> cameras;
    PlayerKit battingKit, fieldingKit, umpireKit;
    // fieldPresets[n - 1][slot]: field set n (1 .. 25) for a right-handed striker.
    std::array<std::array<Vector3, 9>, 25> fieldPresets{};

    // The named entry, or `fallback` (logged once per name) when the files lack it.
    Placement Actor(const std::string& name, Placement fallback) const;
    Vector3 Mark(const std::string& name, Vector3 fallback) const;
    CameraPlacement Camera(const std::string& name, CameraPlacement fallback) const;

    static GameSceneLayout Load(const std::string& scenePath = "Level/GameScene",
                                const std::string& presetsPath = "Level/FieldPresets");
    static GameSceneLayout Parse(const std::string& sceneText, const std::string& presetsText);
};
