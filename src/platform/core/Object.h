// Base of everything that lives in a scene. Every object has an id that stays unique for the
// process, so a Ref<T> can tell a live object from a destroyed one without dereferencing it.
// A Transform is not an Object (its GameObject owns it): its Ref checks that object instead.
#pragma once

#include <cstdint>
#include <string>

class GameObject;
class Transform;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t GetInstanceID() const { return instanceId; }
    // True once Destroy was called (the object still exists until the end of the frame).
    bool IsDestroying() const { return destroying; }

    // Deferred to the end of the frame (or `delay` scaled seconds later).
    static void Destroy(Object* object, float delay = 0.0f);
    static void DontDestroyOnLoad(GameObject* object);
    // The engine's liveness test: registered and not yet destroyed.
    static bool IsAlive(uint64_t id);
    static Object* FindById(uint64_t id);

protected:
    friend class Runtime;
    bool destroying = false;

private:
    uint64_t instanceId;
};

// A non-owning reference that reads as null once its object has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr(object), id(object ? object->GetInstanceID() : 0) {}
    T* get() const { return ptr && Object::FindById(id) == ptr ? ptr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }

private:
    T* ptr = nullptr;
    uint64_t id = 0;
};

// A transform lives exactly as long as its GameObject, so its reference holds that object's id
// and reads as null once the object has been destroyed.
template <>
class Ref<Transform> {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(Transform* transform);
    Transform* get() const;
    Transform* operator->() const { return get(); }
    Transform& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator Transform*() const { return get(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }

private:
    GameObject* owner = nullptr;
    uint64_t id = 0;
};
