// One call for the most common scene node: a named object with a mesh, a material and a
// local placement under a parent.
#pragma once

#include <memory>
#include <string_view>

#include "platform/core/Math.h"

class GameObject;
class Material;
class Mesh;
class Transform;

class SceneShapes {
public:
    static GameObject* Create(std::string_view name, Transform* parent, std::shared_ptr<Mesh> mesh,
                              std::shared_ptr<Material> material, Vector3 localPosition,
                              Vector3 localEuler = Vector3::zero(),
                              Vector3 localScale = Vector3::one());
    // An empty object at a local position (marks, parents).
    static GameObject* Empty(std::string_view name, Transform* parent, Vector3 localPosition,
                             Vector3 localEuler = Vector3::zero());
};
