// A named node of a scene: a Transform, a tag, a layer, an active flag and components.
// The runtime owns every GameObject; code holds plain pointers (or Ref<T> when the object may be
// destroyed while it is held).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Methods.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

class GameObject : public Object {
public:
    // Creates an object in the active scene (or under `parent`), active, at the origin.
    static GameObject* Create(std::string_view name, Transform* parent = nullptr);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    Transform* transform;

    bool activeSelf() const { return active; }
    bool activeInHierarchy() const;
    void SetActive(bool value);
    // Which loaded scene holds the object (the persistent one for DontDestroyOnLoad).
    int sceneHandle() const { return scene; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    void SendMessage(std::string_view method, const MethodArg& arg = {}) const;
    void BroadcastMessage(std::string_view method, const MethodArg& arg = {}) const;

    // First active object of a loaded scene with this name; "a/b" is a path from a root object.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    template <class T>
    static T* FindObjectOfType();
    template <class T>
    static std::vector<T*> FindObjectsOfType();

private:
    friend class Runtime;
    friend class Transform;
    friend class Component;
    friend class Object;
    GameObject(std::string_view name);
    void Attach(std::unique_ptr<Component> component);
    void ApplyActiveChange(bool wasActive);
    static void ForEachComponent(const std::function<void(Component*)>& fn);

    std::unique_ptr<Transform> ownTransform;
    std::vector<std::unique_ptr<Component>> components;
    bool active = true;
    int scene = 0;

    // activeInHierarchy is asked for every component every frame; its answer is kept until any
    // object's active flag or parent changes (a new generation), instead of walking to the root
    // on each question.
    friend class Transform;
    static inline uint64_t hierarchyGeneration = 1;
    mutable uint64_t hierarchyStamp = 0;
    mutable bool hierarchyActive = true;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (includeInactive || activeInHierarchy())
        if (auto* t = GetComponent<T>()) return t;
    for (int i = 0; i < transform->childCount(); ++i)
        if (auto* t =
                transform->GetChild(i)->gameObject->GetComponentInChildren<T>(includeInactive))
            return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (includeInactive || activeInHierarchy())
        for (auto* t : GetComponents<T>())
            out.push_back(t);
    for (int i = 0; i < transform->childCount(); ++i)
        for (auto* t :
             transform->GetChild(i)->gameObject->GetComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}

template <class T>
T* GameObject::FindObjectOfType() {
    T* found = nullptr;
    ForEachComponent([&](Component* c) {
        if (!found && c->gameObject->activeInHierarchy())
            if (auto* t = dynamic_cast<T*>(c)) found = t;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType() {
    std::vector<T*> out;
    ForEachComponent([&](Component* c) {
        if (c->gameObject->activeInHierarchy())
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    });
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject->GetComponentInChildren<T>(includeInactive);
}
