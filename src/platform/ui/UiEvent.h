// A widget event: listeners added by code (a button's onClick, a slider's onValueChanged),
// called in the order added. Invoke works on a copy, so a listener may add or remove others.
#pragma once

#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener fn) {
        listeners.emplace_back(++lastId, std::move(fn));
        return lastId;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners, [id](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    int listenerCount() const { return static_cast<int>(listeners.size()); }

    void Invoke(Args... args) const {
        auto copy = listeners;
        for (auto& l : copy)
            l.second(args...);
    }

private:
    std::vector<std::pair<int, Listener>> listeners;
    int lastId = 0;
};
