// The application as the game sees it: quitting, frame rate, platform facts and the settings
// tests can change (reachability). The app module adds the mobile bridge beside it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};
enum class RuntimePlatform { LinuxPlayer, Android, Headless };
enum class SystemLanguage {
    Unknown,
    Arabic,
    Bengali,
    Chinese,
    English,
    French,
    German,
    Hindi,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
    Turkish,
    Urdu
};

class Application {
public:
    static void Quit();
    static bool isQuitting();
    static inline std::string version = "1.0.0";
    static inline std::string productName = "Cricket";
    static inline RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    static inline bool isHeadless = false;
#ifdef CRICKET_DEVELOPMENT_BUILD
    static constexpr bool isDevelopmentBuild = true;
#else
    static constexpr bool isDevelopmentBuild = false;
#endif
    // Offline while $CRICKET_OFFLINE=1, while a file named "offline" is in the data folder
    // (so a running game can be cut off and reconnected), or when set directly by tests.
    static NetworkReachability internetReachability();
    static inline bool offline = false;

    // From $CRICKET_LANGUAGE, else the locale ($LC_ALL, $LC_MESSAGES, $LANG: "de_DE.UTF-8");
    // English when none is set, Unknown for a language the game does not list.
    static SystemLanguage systemLanguage();

    // Opens a web address: only http:// and https:// addresses with a host and no spaces or
    // control characters are passed on; anything else is refused with a warning. Accepted
    // addresses are listed in `openedUrls` and handed to `urlOpener` when a backend set it
    // (the SDL backend opens the browser); false when refused or the opener failed.
    static bool OpenURL(std::string_view url);
    static inline std::function<bool(const std::string&)> urlOpener;
    static inline std::vector<std::string> openedUrls;
};
