// Toasts through the platform bridge.
#include "services/AndroidToast.h"

#include <exception>

#include "platform/app/MobileBridge.h"
#include "platform/core/Debug.h"

void AndroidToast::ShowToast(std::string_view text, bool isLong) {
    // A toast is only a message, so a bridge failure ends as an error line and the caller carries
    // on.
    try {
        MobileBridge::ShowToast(
            text, isLong ? MobileBridge::longToastSeconds : MobileBridge::toastSeconds);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Toast failed: ") + e.what());
    }
}
