// A callback that belongs to a component: it runs only while its owner lives, so a panel that
// asked for an ad and was destroyed meanwhile is never called back. Without an owner it always
// runs. RunOnce clears it first, so it can never run twice.
#pragma once

#include <functional>
#include <utility>

#include "platform/core/Component.h"

template <class... Args>
class OwnedCallback {
public:
    OwnedCallback() = default;
    OwnedCallback(std::function<void(Args...)> fn) : fn(std::move(fn)) {}
    OwnedCallback(Component* owner, std::function<void(Args...)> fn)
        : owner(owner), bound(owner != nullptr), fn(std::move(fn)) {}

    explicit operator bool() const { return fn && (!bound || owner); }
    void Clear() { fn = nullptr; }

    void RunOnce(Args... args) {
        OwnedCallback taken = std::move(*this);
        Clear();
        if (taken) taken.fn(args...);
    }

private:
    Ref<Component> owner;
    bool bound = false;
    std::function<void(Args...)> fn;
};
