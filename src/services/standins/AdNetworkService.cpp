// The ad SDK stand-in: loads, shows, closes and their events.
#include "services/standins/AdNetworkService.h"

#include <utility>

#include "platform/core/GameObject.h"

// Plays out the life of test ads with seeded random draws and delayed callbacks. Full-screen ads
// go through a slot per format: a load marks it filled or not, a show uses it up and puts a
// placeholder on screen, and closing that posts the reward and close events. Banner and MREC views
// skip the slots and live in a map of their own, built hidden by a load and paid for when first
// shown. Both kinds of load are refused until initialization has finished. Callbacks that touch
// the service hold a weak pointer to its alive flag and do nothing once it has expired.
AdNetworkService::AdNetworkService(std::string sdkName, AdServiceSettings settings,
                                   std::shared_ptr<MainThreadQueue> queue, unsigned seed)
    : settings(std::move(settings)),
      name(std::move(sdkName)),
      worker(std::move(queue)),
      random(seed) {}

AdNetworkService::~AdNetworkService() {
    *alive = false;
    // Dismiss, unlike Close, drops the close callback, which holds a raw pointer to this service.
    // Placeholders survive scene changes, so the panel and the views have to be removed here.
    if (fullScreen) fullScreen->Dismiss();
    for (auto& [format, view] : views)
        if (view) Object::Destroy(view->gameObject);
}

// Returns without calling onReady when the service is ready, already starting, or the settings
// hold the SDK back. In the last case nothing is marked, so a later call can still succeed.
void AdNetworkService::Initialize(std::function<void()> onReady) {
    if (ready || initializing || !settings.sdkReady) return;
    initializing = true;
    worker.Post(settings.latencySeconds,
                [this, alive = std::weak_ptr<bool>(alive), onReady = std::move(onReady)] {
                    if (alive.expired()) return;
                    // Set before the callback runs, so that onReady can call Load at once.
                    ready = true;
                    initializing = false;
                    if (onReady) onReady();
                });
}

// Draws from 0 up to 1: with a chance of 0.25 a draw of 0.2 passes and one of 0.25 does not, and a
// chance of 0 never passes.
bool AdNetworkService::Roll(double chance) {
    return std::uniform_real_distribution<double>(0.0, 1.0)(random) < chance;
}

void AdNetworkService::Load(AdFormat format, const std::string& unit,
                            std::function<void(bool)> onResult, AdRequest request) {
    Slot& slot = slots[format];
    // A refused load does not call onResult. An ad that is already loaded is no reason to refuse:
    // the new load discards it below.
    if (!ready || unit.empty() || slot.loading) return;
    requestLog.push_back({format, std::move(request), 0.0f});
    slot.unit = unit;
    slot.loading = true;
    slot.loaded = false;
    // Drawn at the request and not when the answer arrives, so the seeded sequence follows the
    // order of the calls.
    const bool filled = Roll(settings.fill);
    worker.Post(settings.latencySeconds, [this, alive = std::weak_ptr<bool>(alive), format, filled,
                                          onResult = std::move(onResult)] {
        if (alive.expired()) return;
        Slot& s = slots[format];
        s.loading = false;
        s.loaded = filled;
        if (onResult) onResult(filled);
    });
}

bool AdNetworkService::IsReady(AdFormat format) const {
    auto it = slots.find(format);
    return ready && it != slots.end() && it->second.loaded;
}

bool AdNetworkService::IsLoading(AdFormat format) const {
    auto it = slots.find(format);
    return it != slots.end() && it->second.loading;
}

void AdNetworkService::Show(AdFormat format, FullScreenEvents events) {
    Slot& slot = slots[format];
    // The tests short-circuit, so a display failure is drawn only when an ad is loaded and no
    // other is on screen. A show refused earlier does not advance the random sequence.
    const bool canShow = IsReady(format) && !fullScreen && !Roll(settings.displayFailure);
    slot.loaded = false;  // a shown or failed ad is used up
    if (!canShow) {
        worker.Post(settings.latencySeconds, std::move(events.failedToShow));
        return;
    }
    // The position and the banner flag have no effect on a full-screen format. The close callback
    // takes a copy of the events because opened and paid are still read below.
    fullScreen = AdPlaceholder::Build(format, name, slot.unit, 6, false,
                                      [this, format, events] { Closed(format, events); });
    worker.Post(settings.latencySeconds, events.opened);
    if (events.paid)
        worker.Post(settings.latencySeconds,
                    [paid = events.paid, micros = settings.revenueMicros,
                     currency = settings.currency] { paid(micros, currency); });
}

void AdNetworkService::Closed(AdFormat format, FullScreenEvents events) {
    // Cleared before the events go out, since Show refuses while a panel is set and a closed
    // handler may want to show the next ad.
    fullScreen = nullptr;
    // A rewarded ad watched to its close has earned its reward; the reward comes first.
    if (format == AdFormat::Rewarded && events.reward)
        worker.Post(settings.latencySeconds, std::move(events.reward));
    worker.Post(settings.latencySeconds, std::move(events.closed));
}

void AdNetworkService::LoadView(AdFormat format, const std::string& unit, int sdkPosition,
                                float width, AdRequest request, std::function<void(bool)> onResult,
                                Paid paid) {
    if (!ready || unit.empty()) return;
    requestLog.push_back({format, std::move(request), width});
    const bool filled = Roll(settings.fill);
    worker.Post(settings.latencySeconds,
                [this, alive = std::weak_ptr<bool>(alive), format, unit, sdkPosition, width, filled,
                 onResult = std::move(onResult), paid = std::move(paid)]() mutable {
                    if (alive.expired()) return;
                    if (filled) {
                        // Only a filled load replaces the current view; no fill leaves it in
                        // place. The old view goes first because DestroyView also erases the
                        // payment entry that is set again below.
                        DestroyView(format);
                        Ref<AdPlaceholder>& view = views[format];
                        view = AdPlaceholder::Build(format, name, unit, sdkPosition,
                                                    width <= 320.0f, {});
                        view->gameObject->SetActive(false);
                        viewPaid[format] = std::move(paid);
                    }
                    if (onResult) onResult(filled);
                });
}

bool AdNetworkService::HasView(AdFormat format) const {
    auto it = views.find(format);
    return it != views.end() && it->second;
}

void AdNetworkService::ShowView(AdFormat format) {
    auto it = views.find(format);
    if (it == views.end() || !it->second) return;
    it->second->gameObject->SetActive(true);
    // Taking the callback out leaves null behind, so hiding and showing the same view again pays
    // nothing until another load fills.
    if (auto paid = std::exchange(viewPaid[format], nullptr))
        worker.Post(settings.latencySeconds,
                    [paid = std::move(paid), micros = settings.revenueMicros,
                     currency = settings.currency] { paid(micros, currency); });
}

void AdNetworkService::HideView(AdFormat format) {
    auto it = views.find(format);
    if (it != views.end() && it->second) it->second->gameObject->SetActive(false);
}

void AdNetworkService::DestroyView(AdFormat format) {
    auto it = views.find(format);
    if (it == views.end()) return;
    if (it->second) Object::Destroy(it->second->gameObject);
    views.erase(it);
    viewPaid.erase(format);
}

void AdNetworkService::MoveView(AdFormat format, int sdkPosition) {
    auto it = views.find(format);
    if (it != views.end() && it->second) it->second->Place(sdkPosition);
}

bool AdNetworkService::IsViewVisible(AdFormat format) const {
    auto it = views.find(format);
    return it != views.end() && it->second && it->second->gameObject->activeSelf();
}
