// One renderer for a whole jointed figure: rigid parts, each fixed to a bone object and drawn
// with one of the renderer's material slots. Hiding the renderer hides the figure; the bones
// stay plain transforms that clips move. A part whose bone is inactive or destroyed is skipped.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/render/Renderer.h"

class GameObject;
class Mesh;

class SkinnedMeshRenderer : public Renderer {
public:
    struct Part {
        Ref<GameObject> bone;
        std::shared_ptr<Mesh> mesh;
        Matrix4x4 offset;  // the part's placement in its bone's space
        int materialIndex = 0;
        // A coarser closed stand-in inside the mesh for the shadow map, whose texels are far
        // larger than the mesh's facets; null: the mesh itself casts.
        std::shared_ptr<Mesh> shadowMesh;
    };

    void AddPart(GameObject* bone, std::shared_ptr<Mesh> mesh, const Matrix4x4& offset,
                 int materialIndex = 0, std::shared_ptr<Mesh> shadowMesh = {});
    const std::vector<Part>& parts() const { return partList; }
    // World matrix of a part, or false when its bone is gone or inactive.
    bool PartMatrix(const Part& part, Matrix4x4& out) const;

private:
    std::vector<Part> partList;
};
