// The mesh a MeshRenderer on the same object draws.
#pragma once

#include <memory>

#include "platform/core/Component.h"

class Mesh;

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<Mesh> m) : mesh(std::move(m)) {}
    std::shared_ptr<Mesh> mesh;
};
