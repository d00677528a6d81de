// Draws the MeshFilter's mesh of its object with material slot 0, at the object's transform.
#pragma once

#include "platform/render/Renderer.h"

class Mesh;

class MeshRenderer : public Renderer {
public:
    // The mesh of the MeshFilter on this object, or null.
    Mesh* mesh() const;
};
