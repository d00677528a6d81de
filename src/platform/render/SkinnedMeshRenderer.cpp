/*
 * Keeps a figure's parts in the order they were added and works out their world matrices on
 * demand, so bones can move without the list changing.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/core/GameObject.h"

void SkinnedMeshRenderer::AddPart(GameObject* bone, std::shared_ptr<Mesh> mesh,
                                  const Matrix4x4& offset, int materialIndex,
                                  std::shared_ptr<Mesh> shadowMesh) {
    partList.push_back(
        {Ref<GameObject>(bone), std::move(mesh), offset, materialIndex, std::move(shadowMesh)});
}

bool SkinnedMeshRenderer::PartMatrix(const Part& part, Matrix4x4& out) const {
    GameObject* bone = part.bone.get();
    if (!bone || !bone->activeInHierarchy()) return false;
    // The offset applies first, then the bone's own placement; out is left untouched when the
    // result is false.
    out = bone->transform->localToWorldMatrix() * part.offset;
    return true;
}
