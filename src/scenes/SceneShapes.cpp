/*
 * Makes scene nodes in two steps that build on each other: Empty creates the object under its
 * parent and sets its local position and rotation, and Create adds the scale, mesh and material.
 */
#include "scenes/SceneShapes.h"

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

GameObject* SceneShapes::Create(std::string_view name, Transform* parent,
                                std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                                Vector3 localPosition, Vector3 localEuler, Vector3 localScale) {
    GameObject* go = Empty(name, parent, localPosition, localEuler);
    go->transform->localScale = localScale;
    // Both pointers arrived by value, so moving them on leaves a caller's own copy intact for
    // sharing between nodes.
    go->AddComponent<MeshFilter>(std::move(mesh));
    go->AddComponent<MeshRenderer>()->SetMaterial(std::move(material));
    return go;
}

GameObject* SceneShapes::Empty(std::string_view name, Transform* parent, Vector3 localPosition,
                               Vector3 localEuler) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform->localPosition = localPosition;
    go->transform->localRotation = Quaternion::Euler(localEuler);
    return go;
}
