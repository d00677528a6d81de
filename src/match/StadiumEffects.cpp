// The crowd animation, the scene's clean-up of extras, the jersey decal and the timed removal.
#include "match/StadiumEffects.h"

#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Methods.h"
#include "platform/core/Transform.h"
#include "platform/render/DecalProjector.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

const MethodTable* CrowdAnimation::Methods() const {
    // The name is the link to the timer: Start() passes the same string to InvokeRepeating, so
    // both have to change together.
    static const MethodTable table = MethodTable::Of<CrowdAnimation>({
        {"StepCrowdFrame", &CrowdAnimation::StepCrowdFrame},
    });
    return &table;
}

void CrowdAnimation::Start() {
    // The repeat waits one animationSpeed before its first call, so this step sets the first
    // offset at once.
    StepCrowdFrame();
    InvokeRepeating("StepCrowdFrame", animationSpeed, animationSpeed);
}

void CrowdAnimation::StepCrowdFrame() {
    // Only the vertical offset changes; the horizontal one is written back as it was.
    if (crowdMat) crowdMat->mainTextureOffset = {crowdMat->mainTextureOffset.x, currentOffset};
    currentOffset += offsetStep;
    // With a step of 0.25 and 4 offsets, the values run 0, 0.25, 0.5, 0.75, and 1.0 wraps to 0.
    if (currentOffset >= offsetStep * static_cast<float>(totalOffsets)) currentOffset = 0.0f;
}

void HideExtras::Start() {
    // Collected first: destroying while walking the children would skip some.
    std::vector<GameObject*> extras;
    // Only grandchildren are collected; the direct children stay as the groups that held them.
    for (int c = 0; c < transform->childCount(); ++c) {
        Transform* child = transform->GetChild(c);
        for (int g = 0; g < child->childCount(); ++g)
            extras.push_back(child->GetChild(g)->gameObject);
    }
    for (GameObject* extra : extras) {
        auto* renderer = extra->GetComponent<Renderer>();
        if (!renderer) {
            Debug::Log("HideExtras: " + extra->name + " has no renderer; left in place");
            continue;
        }
        renderer->SetEnabled(false);
        Object::Destroy(extra);
    }
}

void JerseyDecal::Awake() {
    if (!projector) projector = gameObject->GetComponent<DecalProjector>();
    // The clone keeps a texture set on this jersey from changing the material other objects may
    // share. Without a projector or material it stays null, and SetTexture does nothing.
    if (projector && projector->material) material = projector->material->Clone();
}

void JerseyDecal::SetTexture(std::shared_ptr<Texture> texture) {
    if (!material || !projector) return;
    material->SetTexture("Base_Map", std::move(texture));
    // The projector gets the clone only here, so until the first texture it keeps its original
    // material.
    projector->material = material;
}

void JerseyDecal::EnableProjector(bool enable) {
    if (projector) projector->SetEnabled(enable);
}

void DestroyAfterTime::Start() {
    // The lifetime counts from Start, not from the object's creation.
    Object::Destroy(gameObject, lifetime);
}
