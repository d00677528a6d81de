// A short system toast message: on a phone the system's own, on the desktop the game's toast
// overlay (MobileBridge). Never throws.
#pragma once

#include <string_view>

class AndroidToast {
public:
    static void ShowToast(std::string_view text, bool isLong);
};
