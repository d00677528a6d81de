// A piece of behaviour or data on a GameObject. Game classes override the lifecycle hooks
// (Awake, OnEnable, Start, Update, LateUpdate, OnDisable, OnDestroy) and list their methods
// callable by name in Methods(). What a component starts (routines, calls by name, its Tweens())
// ends with it.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Methods.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class GameObject;
class Transform;
class TweenFactory;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;

    bool enabled() const { return enabledFlag; }
    void SetEnabled(bool value);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;
    const std::string& name() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions only note that a component has none of its own, so the frame loop
    // stops visiting it for that step.
    virtual void Update() { updateUnused = true; }
    virtual void LateUpdate() { lateUpdateUnused = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // Methods callable by name; none by default.
    virtual const MethodTable* Methods() const { return nullptr; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Routines: run to their first wait now, then from the frame loop.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    // Tweens owned by this component (include TweenFactory.h): they end when it is destroyed.
    TweenFactory Tweens();

    // Calls by name on this component, in scaled seconds.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;
    bool IsInvoking() const;
    // Calls `method` on every component of this object that has it.
    void SendMessage(std::string_view method, const MethodArg& arg = {}) const;

    // Calls a method by name on this component; false (logged once) when it has none.
    bool CallMethod(std::string_view method, const MethodArg& arg = {});
    bool HasMethod(std::string_view method) const;

private:
    friend class GameObject;
    friend class Runtime;
    bool enabledFlag = true;
    bool awoken = false;
    bool started = false;
    bool onEnableCalled = false;
    bool updateUnused = false;
    bool lateUpdateUnused = false;
};

// Component's template members are defined with GameObject.
#include "platform/core/GameObject.h"
