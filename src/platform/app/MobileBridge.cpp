// Desktop stand-ins for the phone's system services.
#include "platform/app/MobileBridge.h"

#include <cstdlib>
#include <cstring>
#include <random>

#include "platform/core/Debug.h"
#include "platform/core/Prefs.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"

namespace {

constexpr const char* kAdIdKey = "AdvertisingId";
// The system's remembered answer, kept as a phone keeps it across launches.
constexpr const char* kPermissionKey = "NotificationPermission";
constexpr int kPermissionFromVersion = 33;
constexpr float kToastFade = 0.25f;

struct State {
    std::string toast;
    // Negative means that no toast has been shown since the last reset.
    float toastShownAt = -1.0f;
    float toastFor = MobileBridge::toastSeconds;
    std::vector<std::string> toastLog;
    int wifiRequests = 0;
    std::optional<NotificationPermission> permission;  // unset: never asked
    bool permissionLoaded = false;                     // read from the store since the reset
};

// The single store behind the toast, Wi-Fi and permission calls. The first call registers the
// reset listener, which replaces the whole State; permissionLoaded falls back to false with it, so
// the next permission call reads the preference store again.
State& S() {
    static State s;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Runtime::Get().AddResetListener([] { s = State{}; });
    }
    return s;
}

struct AnswerRow {
    const char* name;
    NotificationPermission answer;
};
constexpr AnswerRow kAnswers[] = {{"granted", NotificationPermission::Granted},
                                  {"denied", NotificationPermission::Denied},
                                  {"denied-for-good", NotificationPermission::DeniedForGood}};

std::optional<NotificationPermission> AnswerNamed(std::string_view name) {
    for (const AnswerRow& row : kAnswers)
        if (name == row.name) return row.answer;
    return std::nullopt;
}

// Gives the spelling that AnswerNamed reads back, "denied-for-good" with hyphens. AnswerName below
// is for log text and writes it with spaces, so its result must not be stored.
const char* StoredName(NotificationPermission p) {
    for (const AnswerRow& row : kAnswers)
        if (row.answer == p) return row.name;
    return "";
}

// An unset variable is silent, an unknown value is logged; both give no answer, which the caller
// turns into Granted.
std::optional<NotificationPermission> ParseAnswer(const char* text) {
    if (!text) return std::nullopt;
    if (auto answer = AnswerNamed(text)) return answer;
    Debug::LogWarning(std::string("CRICKET_NOTIFICATIONS='") + text +
                      "' is not granted, denied or denied-for-good; granting");
    return std::nullopt;
}

const char* AnswerName(NotificationPermission p) {
    switch (p) {
        case NotificationPermission::Granted:
            return "granted";
        case NotificationPermission::Denied:
            return "denied";
        case NotificationPermission::DeniedForGood:
            return "denied for good";
    }
    return "?";
}

// A version-4 style id: 8-4-4-4-12 lower-case hex digits.
std::string NewAdvertisingId() {
    std::random_device rd;
    std::mt19937_64 gen((static_cast<uint64_t>(rd()) << 32) ^ rd());
    const char* hex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) {
        // `i` counts digits without the dashes. Dashes before digits 8, 12, 16 and 20 land at
        // positions 8, 13, 18 and 23 of the text, where LooksLikeId expects them.
        if (i == 8 || i == 12 || i == 16 || i == 20) id += '-';
        int digit = static_cast<int>(gen() & 15u);
        if (i == 12) digit = 4;
        // Keeps the two low bits and sets the top one, so the digit is 8, 9, a or b: 7 gives 8 | 3
        // = 11, written "b".
        if (i == 16) digit = 8 | (digit & 3);
        id += hex[digit];
    }
    return id;
}

// The answer the system gave before, this run or an earlier one.
std::optional<NotificationPermission>& RememberedPermission() {
    State& s = S();
    if (!s.permissionLoaded) {
        s.permissionLoaded = true;
        if (Prefs::HasKey(kPermissionKey)) {
            std::string stored = Prefs::GetString(kPermissionKey);
            s.permission = AnswerNamed(stored);
            if (!s.permission)
                Debug::LogWarning("The stored notification permission '" + stored +
                                  "' is unknown; asking again");
        }
    }
    return s.permission;
}

// Checks the shape only: 36 characters, dashes in their four places, hex digits elsewhere. Upper
// case and any version digit pass.
bool LooksLikeId(const std::string& s) {
    if (s.size() != 36) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash != (s[i] == '-')) return false;
        if (!dash && !std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    }
    return true;
}

}  // namespace

void MobileBridge::ShowToast(std::string_view text, float seconds) {
    State& s = S();
    s.toast = std::string(text);
    s.toastShownAt = Time::unscaledTime;
    // A duration of zero or less falls back to the default, which also keeps the divisions in
    // CurrentToast on a positive time.
    s.toastFor = seconds > 0.0f ? seconds : toastSeconds;
    s.toastLog.push_back(s.toast);
    Debug::Log("Toast: " + s.toast);
}

std::optional<MobileBridge::ToastView> MobileBridge::CurrentToast() {
    const State& s = S();
    if (s.toastShownAt < 0.0f) return std::nullopt;
    float age = Time::unscaledTime - s.toastShownAt;
    // A negative age means the clock now stands before the moment of showing; the toast then
    // counts as gone.
    if (age < 0.0f || age >= s.toastFor) return std::nullopt;
    float left = s.toastFor - age;
    // With 2 s to show and an age of 1.9 s, 0.1 s is left and alpha is 0.1 / 0.25 = 0.4; before
    // the last quarter second it is 1.
    return ToastView{s.toast, left < kToastFade ? left / kToastFade : 1.0f};
}

const std::vector<std::string>& MobileBridge::ToastLog() {
    return S().toastLog;
}

void MobileBridge::OpenWifiSettings() {
    ++S().wifiRequests;
    Debug::Log("Opening the Wi-Fi settings (no settings screen on this platform)");
}

int MobileBridge::wifiSettingsRequests() {
    return S().wifiRequests;
}

std::string MobileBridge::advertisingId() {
    std::string id = Prefs::GetString(kAdIdKey);
    if (LooksLikeId(id)) return id;
    if (!id.empty()) Debug::LogWarning("The stored advertising id is malformed; making a new one");
    id = NewAdvertisingId();
    Prefs::SetString(kAdIdKey, id);
    // Saved at once, so that later launches find the same id.
    Prefs::Save();
    return id;
}

bool MobileBridge::isLimitAdTrackingEnabled() {
    // An override that is set wins even when it holds false. In the variable only the exact text
    // "1" switches the flag on.
    if (limitAdTracking) return *limitAdTracking;
    const char* env = std::getenv("CRICKET_LIMIT_AD_TRACKING");
    return env && std::strcmp(env, "1") == 0;
}

int MobileBridge::systemVersion() {
    if (systemVersionOverride) return *systemVersionOverride;
    if (const char* env = std::getenv("CRICKET_SYSTEM_VERSION"); env && *env) {
        char* end = nullptr;
        long v = std::strtol(env, &end, 10);
        // The whole text must be a number in range: "33" gives 33, while "33a", "0" or "100000"
        // fall through to the default.
        if (end && *end == '\0' && v > 0 && v < 100000) return static_cast<int>(v);
    }
    return 34;
}

bool MobileBridge::HasNotificationPermission() {
    if (systemVersion() < kPermissionFromVersion) return true;
    // An unset answer compares unequal to Granted, so a player who was not asked yet has no
    // permission.
    return RememberedPermission() == NotificationPermission::Granted;
}

void MobileBridge::RequestNotificationPermission(
    std::function<void(NotificationPermission)> onAnswer) {
    std::optional<NotificationPermission>& remembered = RememberedPermission();
    NotificationPermission answer = NotificationPermission::Granted;
    if (systemVersion() < kPermissionFromVersion) {
        // The stored answer is neither read for the decision nor written on these versions.
        answer = NotificationPermission::Granted;
    } else if (remembered == NotificationPermission::DeniedForGood ||
               remembered == NotificationPermission::Granted) {
        answer = *remembered;  // the system no longer asks
    } else {
        std::optional<NotificationPermission> setting = notificationAnswer;
        // A plain Denied comes here again and may change. The override goes first, then the
        // environment variable, then Granted.
        if (!setting) setting = ParseAnswer(std::getenv("CRICKET_NOTIFICATIONS"));
        answer = setting.value_or(NotificationPermission::Granted);
        Debug::Log(std::string("Notification permission ") + AnswerName(answer));
        Prefs::SetString(kPermissionKey, StoredName(answer));
        Prefs::Save();
    }
    // Recorded before the callback is scheduled, so HasNotificationPermission already agrees with
    // the answer when onAnswer runs.
    remembered = answer;
    if (onAnswer)
        Tween::DelayedCall(
            0.0f, [onAnswer = std::move(onAnswer), answer] { onAnswer(answer); }, true);
}
