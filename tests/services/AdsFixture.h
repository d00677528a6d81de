// The ad layer's test fixture: a fresh runtime and data folder, an ad manager whose stand-ins
// answer at once, and waits that never let game time pass while the services' threads answer.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "platform/core/Application.h"
#include "platform/ui/Button.h"
#include "services/AnalyticsBootstrap.h"
#include "services/DelayedCallScheduler.h"
#include "services/MainThreadQueue.h"
#include "services/QVAdManager.h"
#include "services/QVAdmobNetwork.h"
#include "services/QVApplovinNetwork.h"
#include "services/standins/AdPlaceholder.h"
#include "support/RuntimeTest.h"

class AdsTest : public RuntimeTest {
public:
    void SetUp() override {
        RuntimeTest::SetUp();
        Application::offline = false;
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        Application::offline = false;
    }

    // A manager with the game's ad configuration and stand-ins that answer without latency.
    QVAdManager* MakeManager(const std::function<void(StandinSettings&)>& tweak = {},
                             const std::function<void(AdsConfig&)>& configure = {}) {
        ads = QVAdManager::Create();
        ads->config = AdsConfig::Load();
        ads->config.initializeAtStart = false;
        if (configure) configure(ads->config);
        ads->standinSettings = StandinSettings{};
        ads->standinSettings.Immediate();
        ads->standinSettings.consent.required = false;  // no form unless a test asks for one
        if (tweak) tweak(ads->standinSettings);
        Frames(1);  // Start: defaults registered, the loading panel made
        return ads;
    }

    // Frames of zero length until `done`: the queue drains, no clock moves. Bounded; the short
    // pause only gives the services' threads a turn.
    bool Settle(const std::function<bool()>& done, int attempts = 20000) {
        for (int i = 0; i < attempts; ++i) {
            if (done()) return true;
            Runtime::Get().Frame(0.0f);
            if (!done() && ads && ads->Queue().isEmpty())
                std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return done();
    }

    // Initialize, then wait until both networks are up with their full-screen ads loaded.
    void StartAds() {
        if (!ads) MakeManager();
        ads->Initialize();
        ASSERT_TRUE(Settle([&] { return ads->Mediation().initialized; }));
        // The ad network starts 0.5 unscaled seconds after the mediation network, whose first
        // rewarded load waits 5: the scheduler's real time moves, the game's clock does not.
        ads->Scheduler().TickScheduledCalls(0.0f, QVApplovinNetwork::firstRewardedSeconds);
        ASSERT_TRUE(Settle([&] {
            return ads->AdNetwork().initialized && ads->HasRewarded() &&
                   ads->Mediation().HasRewarded(false) && ads->AdNetwork().HasRewarded(false) &&
                   ads->Mediation().HasInterstitial(false) &&
                   ads->AdNetwork().HasInterstitial(false);
        }));
    }

    AdPlaceholder* Showing() {
        if (auto* p = ads->Mediation().service().showing()) return p;
        return ads->AdNetwork().service().showing();
    }

    // Presses the CLOSE button of the full-screen placeholder on screen.
    bool PressClose() {
        AdPlaceholder* p = Showing();
        if (!p) return false;
        Transform* button =
            p->transform->Find(std::string("AdCard/") + AdPlaceholder::closeButtonName);
        if (!button) return false;
        button->gameObject->GetComponent<Button>()->onClick.Invoke();
        return true;
    }

    TempDataDir data;
    QVAdManager* ads = nullptr;
};
