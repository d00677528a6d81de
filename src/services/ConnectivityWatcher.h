// Polls the internet test every 2 unscaled seconds and reports changes only. It starts one
// second behind (the first test comes after 3 s) and believes the device online, so a device
// online from the start never calls back.
#pragma once

#include <functional>

class ConnectivityWatcher {
public:
    static constexpr float pollSeconds = 2.0f;

    std::function<void(bool online)> onChanged;

    // The ad manager's late frame.
    void Tick(float unscaledDelta);

    float timer = -1.0f;
    bool lastOnline = true;
};
