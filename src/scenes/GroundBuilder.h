// Builds the cricket ground: outfield with mown stripes, the pitch with its creases, both sets
// of stumps and bails, the 30-yard circle, the boundary rope, advertising boards (each an
// "AdBoard" under "Ad Boards"), sight screens, stands with a crowd, floodlights, the big
// screen, the sun, the sky and the main camera. Sizes and placements come from GroundLayout.
#pragma once

#include <memory>
#include <string_view>

#include "scenes/GroundLayout.h"

class Camera;
class GameObject;
class Light;
class Material;
class MeshRenderer;
class Transform;

class GroundBuilder {
public:
    struct Result {
        GameObject* root = nullptr;
        GameObject* groundCenterPoint = nullptr;
        GameObject* stump1 = nullptr;  // striker's end, +z
        GameObject* stump2 = nullptr;  // bowler's end, -z
        GameObject* adBoards = nullptr;
        GameObject* digitalScreen = nullptr;
        MeshRenderer* digitalScreenRenderer = nullptr;
        Camera* mainCamera = nullptr;
        Light* sun = nullptr;
    };

    static Result Build(const GroundLayout& layout, Transform* parent = nullptr);

    // One set of stumps centred at (0, 0, z): "off", "middle", "leg" and "bails/left",
    // "bails/right", with a collider object `colliderName` covering the three stumps. The
    // off stump is on -x (a right-hander's off side when he faces -z from the +z end).
    static GameObject* BuildStumps(std::string_view name, std::string_view colliderName, float z,
                                   const GroundLayout& layout, Transform* parent);
};
