/*
 * Looks the mesh up afresh on each call and keeps no pointer.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/MeshFilter.h"

Mesh* MeshRenderer::mesh() const {
    auto* f = GetComponent<MeshFilter>();
    return f ? f->mesh.get() : nullptr;
}
