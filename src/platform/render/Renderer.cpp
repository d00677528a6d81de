/*
 * Fills and looks up material slots; SetMaterial creates slot 0 when the list is empty and
 * otherwise leaves the later slots alone.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Material.h"

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
    if (materials.empty())
        materials.push_back(std::move(m));
    else
        materials[0] = std::move(m);
}

Material* Renderer::GetMaterial(int index) const {
    return index >= 0 && index < static_cast<int>(materials.size()) ? materials[index].get()
                                                                    : nullptr;
}
