/*
 * Creates scene objects, switches them on and off, delivers messages to their components and finds
 * them by name, tag or type. Each object owns its Transform and components, while the object
 * itself is handed to the runtime on creation. Activity is worked out from the parent chain and
 * cached against a global generation counter, so code that changes an active flag must raise that
 * counter before asking again. Searches and walks skip whatever is already being destroyed.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeInternal.h"

GameObject::GameObject(std::string_view n)
    : name(n), ownTransform(std::make_unique<Transform>(this)) {
    transform = ownTransform.get();
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string_view name, Transform* parent) {
    // The constructor is private, which rules out make_unique here.
    auto obj = std::unique_ptr<GameObject>(new GameObject(name));
    obj->scene = RuntimeInternal::ActiveScene();
    GameObject* raw = RuntimeInternal::Adopt(std::move(obj));
    if (parent) raw->transform->SetParent(parent, false);
    return raw;
}

bool GameObject::activeInHierarchy() const {
    // The stamp starts at 0 and the generation at 1, so the first question is always worked out.
    // One counter serves all objects: a single change makes every cached answer stale, and the
    // recursion refreshes the ancestors it visits.
    if (hierarchyStamp != hierarchyGeneration) {
        const Transform* parent = transform->parent();
        hierarchyActive = active && (!parent || parent->gameObject->activeInHierarchy());
        hierarchyStamp = hierarchyGeneration;
    }
    return hierarchyActive;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // The back pointers and the ownership are in place before the runtime hears of the component,
    // so code run from there can use them.
    c->gameObject = this;
    c->transform = transform;
    components.push_back(std::move(component));
    RuntimeInternal::ComponentAttached(c);
}

void GameObject::SetActive(bool value) {
    if (value == active) return;
    // Must be read before the flag and the generation change, or the old state is lost and no
    // change would be noticed.
    bool was = activeInHierarchy();
    active = value;
    ++hierarchyGeneration;
    ApplyActiveChange(was);
}

// Walks the subtree whose hierarchy state may have changed and runs OnEnable/OnDisable.
void GameObject::ApplyActiveChange(bool wasActive) {
    bool now = activeInHierarchy();
    // Under an inactive parent, flipping the flag leaves the effective state false both times, so
    // no component is touched.
    if (now == wasActive) return;
    Runtime::CallbackScope scope;
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (g != this && !g->active) continue;  // its subtree keeps its state
        // Indexing with a fresh size() stays valid if a callback adds a component, where an
        // iterator could dangle.
        for (size_t i = 0; i < g->components.size(); ++i) {
            Component* c = g->components[i].get();
            if (c->IsDestroying()) continue;
            if (now)
                RuntimeInternal::Activate(c);
            else
                RuntimeInternal::Deactivate(c);
        }
        // Children are stacked after the object's own components are done, so a parent is handled
        // before its children. Siblings come off the stack last first.
        for (int i = 0; i < g->transform->childCount(); ++i)
            stack.push_back(g->transform->GetChild(i)->gameObject);
    }
}

void GameObject::SendMessage(std::string_view method, const MethodArg& arg) const {
    Runtime::CallbackScope scope;
    bool any = false;
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        // The object's own active state is not consulted here, unlike in BroadcastMessage.
        if (c->IsDestroying() || !c->HasMethod(method)) continue;
        any = true;
        c->CallMethod(method, arg);
    }
    if (!any)
        Debug::LogWarning("SendMessage " + std::string(method) + " has no receiver on " + name);
}

void GameObject::BroadcastMessage(std::string_view method, const MethodArg& arg) const {
    Runtime::CallbackScope scope;
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* g = stack.back();
        stack.pop_back();
        // An inactive object hides its whole subtree, so its children are not even stacked.
        if (!g->activeInHierarchy()) continue;
        for (size_t i = 0; i < g->components.size(); ++i) {
            Component* c = g->components[i].get();
            if (!c->IsDestroying() && c->HasMethod(method)) c->CallMethod(method, arg);
        }
        for (int i = 0; i < g->transform->childCount(); ++i)
            stack.push_back(g->transform->GetChild(i)->gameObject);
    }
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    auto& objs = Runtime::Get().Objects();
    size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view rootName = nameOrPath.substr(0, slash);
        if (rootName.empty()) {  // "/a/b": from a root
            // "/a/b" becomes "a/b" with root name "a". For "/a" no slash remains, so the root name
            // is the whole rest and the root itself is the answer.
            nameOrPath.remove_prefix(1);
            slash = nameOrPath.find('/');
            rootName = nameOrPath.substr(0, slash);
        }
        for (const auto& o : objs) {
            // Roots may share a name, so a root whose path fails does not end the search; the next
            // one is tried.
            if (o->transform->parent() || o->name != rootName || o->IsDestroying()) continue;
            if (slash == std::string_view::npos) {
                if (o->activeInHierarchy()) return o.get();
                continue;
            }
            Transform* t = o->transform->Find(nameOrPath.substr(slash + 1));
            if (t && t->gameObject->activeInHierarchy()) return t->gameObject;
        }
        return nullptr;
    }
    for (const auto& o : objs)
        if (o->name == nameOrPath && !o->IsDestroying() && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (const auto& o : Runtime::Get().Objects())
        if (o->tag == tag && !o->IsDestroying() && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (const auto& o : Runtime::Get().Objects())
        if (o->tag == tag && !o->IsDestroying() && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

// Inactive objects are passed too, and the callers filter them. The callback must not add
// components to the object being visited, as that can invalidate the loop's iterators.
void GameObject::ForEachComponent(const std::function<void(Component*)>& fn) {
    for (const auto& o : Runtime::Get().Objects()) {
        if (o->IsDestroying()) continue;
        for (const auto& c : o->components)
            if (!c->IsDestroying()) fn(c.get());
    }
}
