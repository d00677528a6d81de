// Base of the scene managers and panels: the scene creates the component, the base registers it
// as the one instance of T, replaces an older live one (destroying that one's object), forgets
// it when it goes and refuses access once the application is quitting.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"

template <class T>
class Singleton : public Component {
public:
    static T* Instance() {
        if (applicationIsQuitting) {
            Debug::LogWarning("[Singleton<" + TypeName() +
                              ">] Instance already destroyed. Returning null.");
            return nullptr;
        }
        return instance.get();
    }

    void Awake() override {
        T* self = static_cast<T*>(this);
        T* old = instance.get();
        if (old && old != self && !old->IsDestroying()) {
            Debug::LogWarning("[Singleton<" + TypeName() +
                              ">] Replacing old instance with new scene instance.");
            Object::Destroy(old->gameObject);
        }
        if (old == self) return;
        instance = Ref<T>(self);
    }

    void OnDestroy() override {
        if (instance.get() == static_cast<T*>(this)) instance = Ref<T>();
    }

    void OnApplicationQuit() override { applicationIsQuitting = true; }

    // Tests start each case from a fresh process state.
    static void ResetForTests() {
        instance = Ref<T>();
        applicationIsQuitting = false;
    }

private:
    static std::string TypeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
    }

    static inline Ref<T> instance;
    static inline bool applicationIsQuitting = false;
};
