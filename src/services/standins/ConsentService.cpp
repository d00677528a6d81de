// The consent stand-in's single report.
#include "services/standins/ConsentService.h"

#include <utility>

#include "platform/core/Prefs.h"

ConsentService::ConsentService(ConsentSettings settings, std::shared_ptr<MainThreadQueue> queue)
    : settings(std::move(settings)), worker(std::move(queue)) {}

ConsentService::~ConsentService() {
    *alive = false;
}

void ConsentService::GatherConsent(std::function<void(const std::string&)> onDone) {
    if (!settings.settles) return;
    worker.Post(settings.latencySeconds,
                [alive = std::weak_ptr<bool>(alive), onDone = std::move(onDone)] {
                    if (alive.expired()) return;
                    Prefs::SetInt(initializedKey, 1);
                    Prefs::Save();
                    if (onDone) onDone("Consent CanRequestAds");
                });
}

bool ConsentService::hasUserConsent() {
    return Prefs::GetInt(initializedKey, 0) == 1;
}

bool ConsentService::isPersonalized() {
    return Prefs::GetInt(personalizedKey, 1) == 1;
}
