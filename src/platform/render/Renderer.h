// What every drawn component shares: its materials (slot 0 is `material`), whether it casts
// and receives the sun's shadow. A disabled renderer, or one on an inactive object, draws
// nothing.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"

class Material;

enum class ShadowCastingMode { Off, On, ShadowsOnly };

class Renderer : public Component {
public:
    std::vector<std::shared_ptr<Material>> materials;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;

    // Slot 0, or null.
    Material* material() const { return materials.empty() ? nullptr : materials[0].get(); }
    std::shared_ptr<Material> sharedMaterial() const {
        return materials.empty() ? nullptr : materials[0];
    }
    void SetMaterial(std::shared_ptr<Material> m);
    // Slot `index`, or null when there is none.
    Material* GetMaterial(int index) const;
};
