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
#include "platform/core/Runtime.h"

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
        if (old == self) return;
        // One already on its way out (its object destroyed this frame) gives way silently.
        if (old && !old->IsDestroying() && !old->gameObject->IsDestroying()) {
            Debug::LogWarning("[Singleton<" + TypeName() +
                              ">] Replacing old instance with new scene instance.");
            // On this very object only the old component goes, or the new one would go too.
            if (old->gameObject == gameObject)
                Object::Destroy(old);
            else
                Object::Destroy(old->gameObject);
        }
        instance = Ref<T>(self);
        ForgetOnReset();
    }

    void OnDestroy() override {
        if (instance.get() == static_cast<T*>(this)) instance = Ref<T>();
    }

    void OnApplicationQuit() override {
        applicationIsQuitting = true;
        ForgetOnReset();
    }

    // Tests start each case from a fresh process state.
    static void ResetForTests() {
        instance = Ref<T>();
        applicationIsQuitting = false;
    }

private:
    // A runtime reset stands for a new process: no instance, not quitting.
    static void ForgetOnReset() {
        static bool hooked = false;
        if (hooked) return;
        hooked = true;
        Runtime::Get().AddResetListener([] { ResetForTests(); });
    }

    static std::string TypeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
    }

    static inline Ref<T> instance;
    static inline bool applicationIsQuitting = false;
};
