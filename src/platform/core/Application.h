// The application as the game sees it: quitting, frame rate, platform facts and the settings
// tests can change (reachability). The app module adds the mobile bridge beside it.
#pragma once

#include <string>

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};
enum class RuntimePlatform { LinuxPlayer, Android, Headless };

class Application {
public:
    static void Quit();
    static bool isQuitting();
    static inline std::string version = "1.0.0";
    static inline std::string productName = "Cricket";
    static inline RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    static inline bool isHeadless = false;
    // From $CRICKET_OFFLINE=1 at start-up, or set directly by tests.
    static NetworkReachability internetReachability();
    static inline bool offline = false;
};
