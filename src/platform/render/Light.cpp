/*
 * Searches the Light components afresh on each call, so no sun is cached.
 */
#include "platform/render/Light.h"

#include "platform/core/GameObject.h"

Light* Light::sun() {
    for (auto* l : GameObject::FindObjectsOfType<Light>())
        if (l->enabled() && l->type == LightType::Directional && !l->IsDestroying()) return l;
    return nullptr;
}
