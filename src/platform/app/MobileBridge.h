// The phone's system services as the game uses them, with desktop stand-ins: toast messages
// (drawn over everything by the widget drawer), the Wi-Fi settings screen, the advertising id
// with its limit-tracking flag, the notification permission and the system version.
//
// Settings that tests and desktop runs change (each read when used):
//  - $CRICKET_LIMIT_AD_TRACKING=1 or `limitAdTracking`
//  - $CRICKET_NOTIFICATIONS = granted | denied | denied-for-good, or `notificationAnswer`
//  - $CRICKET_SYSTEM_VERSION (the phone's API level, default 34) or `systemVersionOverride`
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class NotificationPermission { Granted, Denied, DeniedForGood };

class MobileBridge {
public:
    // ---- Toasts: one message at a time, a new one replaces the old. A phone's short toast
    // shows for 2 s, its long one for 3.5 s.
    static constexpr float toastSeconds = 2.0f;
    static constexpr float longToastSeconds = 3.5f;
    static void ShowToast(std::string_view text, float seconds = toastSeconds);
    struct ToastView {
        std::string text;
        float alpha = 1.0f;  // fades out over the last quarter second
    };
    // The toast on screen now (real time, so a paused game still clears it).
    static std::optional<ToastView> CurrentToast();
    // Every toast shown since start-up (or the last Runtime::Reset), in order.
    static const std::vector<std::string>& ToastLog();

    // ---- Wi-Fi settings screen: desktop has none, so the request is logged and counted.
    static void OpenWifiSettings();
    static int wifiSettingsRequests();

    // ---- Advertising: a random id made once per install and kept in the preference store.
    static std::string advertisingId();
    static bool isLimitAdTrackingEnabled();
    static inline std::optional<bool> limitAdTracking;

    // ---- Notification permission (asked for from system version 33 on; older systems grant
    // it without asking). The answer arrives on a later frame, as the system dialog's would;
    // it is remembered across launches in the preference store, and once granted or denied
    // for good it is never asked again.
    static bool HasNotificationPermission();
    static void RequestNotificationPermission(std::function<void(NotificationPermission)> onAnswer);
    static inline std::optional<NotificationPermission> notificationAnswer;

    // ---- The phone's system version (API level).
    static int systemVersion();
    static inline std::optional<int> systemVersionOverride;
};
