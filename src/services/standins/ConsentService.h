// The least of a consent service the ad manager needs before the consent flow exists: asked
// to gather consent, it reports once on its own thread (through the main-thread queue) that
// consent is settled, and marks that in the store as the consent flow will. With `settles`
// off it never reports, so the ad manager's time-out path runs.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/standins/StandinSettings.h"
#include "services/standins/StandinWorker.h"

class MainThreadQueue;

class ConsentService {
public:
    // "UMP_initializeAds" = 1: the consent flow has reported at least once.
    static constexpr const char* initializedKey = "UMP_initializeAds";
    // "UMP_isPersonalized": ads may be personalised (missing reads as 1).
    static constexpr const char* personalizedKey = "UMP_isPersonalized";

    ConsentService(ConsentSettings settings, std::shared_ptr<MainThreadQueue> queue);
    ~ConsentService();

    ConsentSettings settings;

    void GatherConsent(std::function<void(const std::string& message)> onDone);
    static bool hasUserConsent();
    static bool isPersonalized();

private:
    StandinWorker worker;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
