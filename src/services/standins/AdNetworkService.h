// Desktop stand-in for an ad SDK: initializes, loads one ad per format with a fill rate,
// answers ready tests, shows a full-screen ad as a placeholder panel the player closes, shows
// banner and MREC views at their positions, and reports loads, opens, closes, display
// failures, rewards and paid revenue. Calls come on the main thread; every event is raised on
// the service's own thread after its latency and reaches the caller through the main-thread
// queue, as a real SDK's would.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "services/AdFormat.h"
#include "services/standins/AdPlaceholder.h"
#include "services/standins/StandinSettings.h"
#include "services/standins/StandinWorker.h"

class MainThreadQueue;

// One ad request's extra parameters ("npa" = "1": no personalised ads).
struct AdRequest {
    std::map<std::string, std::string> extras;
};

class AdNetworkService {
public:
    using Paid = std::function<void(int64_t micros, const std::string& currency)>;
    struct FullScreenEvents {
        std::function<void()> opened;
        std::function<void()> closed;
        std::function<void()> failedToShow;
        std::function<void()> reward;
        Paid paid;
    };

    AdNetworkService(std::string sdkName, AdServiceSettings settings,
                     std::shared_ptr<MainThreadQueue> queue, unsigned seed);
    ~AdNetworkService();

    const std::string& sdkName() const { return name; }
    AdServiceSettings settings;  // read at each call, so a test may change it between calls

    void Initialize(std::function<void()> onReady);
    bool initialized() const { return ready; }

    // The request configuration's tags.
    bool tagForUnderAgeOfConsent = false;
    bool tagForChildDirectedTreatment = false;

    // Full-screen kinds: one ad per format; `onResult(true)` once it is ready, false on no fill.
    void Load(AdFormat format, const std::string& unit, std::function<void(bool loaded)> onResult,
              AdRequest request = {});
    bool IsReady(AdFormat format) const;
    bool IsLoading(AdFormat format) const;
    // Shows the loaded ad; without one (or when the display fails) only `failedToShow` comes.
    void Show(AdFormat format, FullScreenEvents events);

    // Banner and MREC views: a view is made hidden when its load fills (`onResult(true)`), its
    // impression paid when it first shows.
    void LoadView(AdFormat format, const std::string& unit, int sdkPosition, float width,
                  AdRequest request, std::function<void(bool loaded)> onResult, Paid paid);
    bool HasView(AdFormat format) const;
    void ShowView(AdFormat format);
    void HideView(AdFormat format);
    void DestroyView(AdFormat format);
    void MoveView(AdFormat format, int sdkPosition);
    bool IsViewVisible(AdFormat format) const;

    // The full-screen placeholder on screen, if any (tests press its close button).
    AdPlaceholder* showing() const { return fullScreen.get(); }
    // Every request made, in order, with its extras and (for views) its width.
    struct Requested {
        AdFormat format;
        AdRequest request;
        float width = 0.0f;
    };
    const std::vector<Requested>& requests() const { return requestLog; }

private:
    struct Slot {
        std::string unit;
        bool loaded = false;
        bool loading = false;
    };
    void Closed(AdFormat format, FullScreenEvents events);
    bool Roll(double chance);

    std::string name;
    StandinWorker worker;
    std::mt19937 random;
    bool ready = false;
    bool initializing = false;
    std::map<AdFormat, Slot> slots;
    Ref<AdPlaceholder> fullScreen;
    std::map<AdFormat, Ref<AdPlaceholder>> views;
    std::map<AdFormat, Paid> viewPaid;  // paid at the view's first show
    std::vector<Requested> requestLog;
    // Answers that arrive after the service has gone are dropped.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
