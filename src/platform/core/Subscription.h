// A registration held as a value: it ends when the value is destroyed, reset or assigned over,
// so a listener kept as a member goes with its object. Move-only; ending twice does nothing.
#pragma once

#include <functional>
#include <utility>

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end) : end(std::move(end)) {}
    Subscription(Subscription&& other) noexcept : end(std::exchange(other.end, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            end = std::exchange(other.end, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Ends the registration now.
    void Reset() {
        if (auto fn = std::exchange(end, nullptr)) fn();
    }
    explicit operator bool() const { return end != nullptr; }

private:
    std::function<void()> end;
};
