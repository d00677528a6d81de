// Small decorations of the match scene: the crowd's texture steps, the clean-up of decorative
// grandchildren, a player's jersey decal and an object that removes itself after two seconds.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class DecalProjector;
class Material;
class Texture;

// Steps the crowd sheet's vertical offset once every `animationSpeed` seconds.
class CrowdAnimation : public Component {
public:
    std::shared_ptr<Material> crowdMat;
    float animationSpeed = 1.0f;  // seconds between steps
    float offsetStep = 0.25f;
    int totalOffsets = 5;
    float currentOffset = 0.0f;

    void Start() override;
    void StepCrowdFrame();
    const MethodTable* Methods() const override;
};

// Removes the grandchildren of its object at the start (the children stay).
class HideExtras : public Component {
public:
    void Start() override;
};

// A decal projector that carries a jersey texture on its own copy of the material.
class JerseyDecal : public Component {
public:
    Ref<DecalProjector> projector;  // found on the same object when not set

    void Awake() override;
    void SetTexture(std::shared_ptr<Texture> texture);
    void EnableProjector(bool enable);

private:
    std::shared_ptr<Material> material;  // null without a projector
};

// Removes its object two seconds after it starts.
class DestroyAfterTime : public Component {
public:
    static constexpr float lifetime = 2.0f;
    void Start() override;
};
