// The ad manager over its stand-ins: persistence, start-up order and the consent time-out, the
// gates between ads, a callback on every path, the reward paid once, the placeholder closed
// by its button, and the advertising id kept out of the log.
#include "services/QVAdManager.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "AdsFixture.h"
#include "platform/app/MobileBridge.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "services/AdLoadingPanel.h"
#include "services/DelayedCallScheduler.h"
#include "services/MonetizationPrefs.h"

namespace {

TEST_F(AdsTest, TheFirstManagerSurvivesSceneChangesAndLaterCopiesDestroyThemselves) {
    SceneManager::AddToBuild("First", [] {});
    SceneManager::AddToBuild("Second",
                             [] { GameObject::Create("Copy")->AddComponent<QVAdManager>(); });
    SceneManager::LoadScene("First");
    Frames(1);
    QVAdManager* first = MakeManager();
    SceneManager::LoadScene("Second");
    Frames(2);
    EXPECT_EQ(QVAdManager::Instance(), first);
    // Loading the second scene created another manager; after two frames only the first may be
    // left, so the copy has destroyed itself.
    EXPECT_EQ(GameObject::FindObjectsOfType<QVAdManager>().size(), 1u);
    EXPECT_NE(AdLoadingPanel::Instance(), nullptr) << "each scene gets its overlay panel";
    // It still ticks the scheduler and drains the queue every late frame.
    bool queued = false, scheduled = false;
    ads->Queue().EnqueueOnMainThread([&] { queued = true; });
    ads->Scheduler().ScheduleCall([&] { scheduled = true; }, 0.0f, false);
    Frames(1);
    EXPECT_TRUE(queued);
    EXPECT_TRUE(scheduled);
}

TEST_F(AdsTest, ConnectivityIsFirstPolledAfterThreeSecondsThenEveryTwoAndOnlyChangesReport) {
    MakeManager();  // one frame of the watcher's time has passed
    std::vector<bool> heard;
    ads->SetInternetCallback([&](bool online) { heard.push_back(online); });
    Application::offline = true;
    Frames(178);  // 2.98 s since the manager's first frame
    EXPECT_TRUE(heard.empty()) << "the first test comes after 3 s";
    // With the frame already spent, this makes 182 frames or 3.03 s, just past the first poll.
    Frames(3);
    EXPECT_EQ(heard, (std::vector<bool>{false}));
    // Four more seconds take in the polls at 5 s and 7 s, both still offline, so nothing new may
    // be reported.
    Frames(240);
    EXPECT_EQ(heard.size(), 1u) << "no change, no report";
    Application::offline = false;
    Frames(125);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(AdsTest, StartUpRunsAnalyticsThenConsentThenBothNetworks) {
    // The order is read back from the log, so the logs are switched on before start-up begins.
    Prefs::SetInt("UseLogs", 1);
    LogCapture log;
    StartAds();
    std::vector<std::string> order;
    // Steps are collected in the order of the log lines, not of the list of names. A step logged
    // twice would appear twice and fail the comparison, so this also checks that each comes once.
    for (const auto& line : log.Lines())
        for (const char* step : {"Initializing Quorvale Monetization", "[Firebase] Successfully",
                                 "[Consent] Consent CanRequestAds", "[Admob] Successfully"})
            if (line.text.find(step) != std::string::npos) order.push_back(step);
    EXPECT_EQ(order, (std::vector<std::string>{
                         "Initializing Quorvale Monetization", "[Firebase] Successfully",
                         "[Consent] Consent CanRequestAds", "[Admob] Successfully"}));
    EXPECT_TRUE(ads->consentFinished);
    EXPECT_TRUE(ads->Mediation().initialized);
}

TEST_F(AdsTest, ConsentThatNeverSettlesStartsTheNetworksAfterThirtyScaledSeconds) {
    MakeManager([](StandinSettings& s) { s.consent.settles = false; });
    Prefs::SetInt("UseLogs", 1);
    LogCapture log;
    ads->Initialize();
    // The consent wait comes after the backend is ready, so the clock is frozen only from that
    // point on.
    ASSERT_TRUE(Settle([&] { return ads->Bootstrap().backendReady(); }));
    Time::timeScale = 0.0f;
    Frames(60 * 40);
    EXPECT_FALSE(ads->networksStarted) << "the time-out counts scaled time";
    Time::timeScale = 1.0f;
    // The 40 frozen seconds must not count. These 29 s stay below the limit, and the 62 frames
    // after them bring the scaled time to 30.03 s.
    Frames(60 * 29);
    EXPECT_FALSE(ads->networksStarted);
    Frames(62);
    EXPECT_TRUE(ads->networksStarted);
    EXPECT_TRUE(log.Contains("[Consent] Consent Skipped"));
}

struct MediationCase {
    const char* name;
    bool useMax;
    // Kept as text because it goes straight into an environment variable.
    const char* memoryMb;
    bool mediationStarts;
};

class MediationChoice : public AdsTest, public ::testing::WithParamInterface<MediationCase> {
protected:
    void TearDown() override {
        unsetenv("CRICKET_MEMORY_MB");
        AdsTest::TearDown();
    }
};

TEST_P(MediationChoice, TheMediationNetworkIsSkippedWhenSettingsOrMemoryRuleItOut) {
    setenv("CRICKET_MEMORY_MB", GetParam().memoryMb, 1);
    // The setting is changed in the configuration before Initialize, since the choice of networks
    // is made during start-up.
    MakeManager({}, [this](AdsConfig& c) { c.DefaultAdsSettings.UseMaxSDK = GetParam().useMax; });
    LogCapture log;
    ads->Initialize();
    // The ad network follows the mediation network's start by 0.5 s when that one is used.
    ASSERT_TRUE(Settle([&] {
        // Where mediation is ruled out, waiting for it would only run into the time limit, so the
        // start of the networks is enough.
        return ads->networksStarted &&
               (!GetParam().mediationStarts || ads->Mediation().initialized);
    }));
    Frames(31);
    ASSERT_TRUE(Settle([&] { return ads->AdNetwork().initialized; }));
    EXPECT_EQ(ads->Mediation().initialized, GetParam().mediationStarts);
    // The same line is logged whichever reason rules mediation out: the MaxOff case expects it
    // too, although it has 8192 MB.
    EXPECT_EQ(log.Contains("Failed to initialize MAX because of 2GB device!"),
              !GetParam().mediationStarts);
}

// 2047 and 2048 sit on either side of the memory limit, so the limit itself counts as enough.
INSTANTIATE_TEST_SUITE_P(Devices, MediationChoice,
                         ::testing::Values(MediationCase{"Below2GB", true, "2047", false},
                                           MediationCase{"At2GB", true, "2048", true},
                                           MediationCase{"MaxOff", false, "8192", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Gates. One full-screen ad is shown and closed at once; after `after` seconds of play
// another kind is asked for. Refused means the request answered Refused within the call.
enum class Kind { None, Interstitial, Rewarded, AppOpen };

// `after` is counted in seconds from the moment the first ad has ended and new ads are loaded, or
// from the end of start-up when `first` is None.
struct GateCase {
    const char* name;
    Kind first;
    Kind probe;
    float after;
    bool refused;
};

class Gates : public AdsTest, public ::testing::WithParamInterface<GateCase> {
protected:
    // Asks for `kind`; the result if it came within the call. The result lives in the
    // fixture: an accepted request still answers when the runtime is torn down.
    std::optional<AdResult> Ask(Kind kind) {
        // Clearing the old answer first makes sure that a value returned below came from this
        // request.
        result.reset();
        auto done = [this](AdResult r) { result = r; };
        if (kind == Kind::Interstitial) ads->ShowInterstitial(nullptr, done);
        if (kind == Kind::Rewarded)
            ads->ShowRewarded(
                nullptr, [] {}, done);
        if (kind == Kind::AppOpen) ads->ShowAppOpen(nullptr, done);
        // Empty means that the request was accepted and will answer later through `done`; Refused
        // within the call means that a gate stopped it.
        return result;
    }
    void ShowAndClose(Kind kind) {
        // An answer within the call would mean that the first ad never started, and the gap
        // measured afterwards would mean nothing.
        ASSERT_FALSE(Ask(kind));
        if (kind == Kind::Interstitial) Frames(125);  // the 2 s overlay
        ASSERT_TRUE(Settle([&] { return Showing() != nullptr; }));
        ASSERT_TRUE(PressClose());
        ASSERT_TRUE(Settle([&] { return result.has_value(); }));
        ASSERT_EQ(*result, AdResult::Shown);
    }
    std::optional<AdResult> result;
};

TEST_P(Gates, TheSecondAdWaitsForItsGap) {
    const GateCase& c = GetParam();
    StartAds();
    if (c.first != Kind::None) {
        Frames(60 * 4);  // past the start-up app-open gate
        ShowAndClose(c.first);
        // Both kinds are loaded again before the probe. The frames spent waiting add to the gap,
        // so the probe comes at least `after` seconds after the close, never earlier.
        ASSERT_TRUE(
            Settle([&] { return ads->HasRewarded() && ads->AdNetwork().HasInterstitial(false); }));
    }
    // The cast cuts down to whole frames: 1.6 s gives 96 frames and 1.5 s gives 90.
    Frames(static_cast<int>(c.after * 60.0f));
    // An empty answer or any result other than Refused counts as not refused, so this tests the
    // gate and not how the ad ends.
    EXPECT_EQ(Ask(c.probe) == AdResult::Refused, c.refused) << c.name;
}

// The cases come mostly in pairs around a limit: 9 s and 11 s for an interstitial after a rewarded
// ad, 4 s and 6 s for an app-open ad after an interstitial, 1 s and 1.6 s between rewarded ads.
// Changing a gap in the manager means moving its pair.
INSTANTIATE_TEST_SUITE_P(
    Timings, Gates,
    ::testing::Values(
        GateCase{"InterstitialNineSecondsAfterRewarded", Kind::Rewarded, Kind::Interstitial, 9.0f,
                 true},
        GateCase{"InterstitialElevenSecondsAfterRewarded", Kind::Rewarded, Kind::Interstitial,
                 11.0f, false},
        GateCase{"InterstitialNineSecondsAfterInterstitial", Kind::Interstitial, Kind::Interstitial,
                 9.0f, true},
        GateCase{"AppOpenInTheFirstThreeSeconds", Kind::None, Kind::AppOpen, 1.5f, true},
        GateCase{"AppOpenAfterThreeSeconds", Kind::None, Kind::AppOpen, 3.0f, false},
        GateCase{"AppOpenFourSecondsAfterInterstitial", Kind::Interstitial, Kind::AppOpen, 4.0f,
                 true},
        GateCase{"AppOpenSixSecondsAfterInterstitial", Kind::Interstitial, Kind::AppOpen, 6.0f,
                 false},
        GateCase{"AppOpenFourSecondsAfterRewarded", Kind::Rewarded, Kind::AppOpen, 4.0f, true},
        GateCase{"RewardedOneSecondAfterRewarded", Kind::Rewarded, Kind::Rewarded, 1.0f, true},
        GateCase{"RewardedOnePointSixAfterRewarded", Kind::Rewarded, Kind::Rewarded, 1.6f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, HasInterstitialIsFalseWhileTheGapRunsEvenWithAnAdReady) {
    StartAds();
    ads->ExtendInterstitialTime();
    // The network has an ad ready while the manager says no, so the answer below comes from the
    // running gap and not from a missing ad.
    EXPECT_TRUE(ads->Mediation().HasInterstitial(false));
    EXPECT_FALSE(ads->HasInterstitial());
    // 605 frames are 10.08 s, just past the gap.
    Frames(60 * 10 + 5);
    EXPECT_TRUE(ads->HasInterstitial());
}

TEST_F(AdsTest, ADebouncedRewardedRequestShowsNoToast) {
    StartAds();
    ASSERT_TRUE(ads->ShowRewarded([] {}));
    const size_t toasts = MobileBridge::ToastLog().size();
    // One second is still inside the gap between rewarded requests. The refusal is silent, unlike
    // the toast for an ad that is not available.
    Frames(60);
    EXPECT_FALSE(ads->ShowRewarded([] {}));
    EXPECT_EQ(MobileBridge::ToastLog().size(), toasts);
}

// ---- Every path ends in exactly one callback.
struct PathCase {
    const char* name;
    Kind kind;
    // Runs after start-up and before the request, to put the networks or the game into the state
    // under test.
    void (*arrange)(AdsTest&, QVAdManager&);
    AdResult expected;
    const char* toast;  // "" for none
};

class EveryPath : public AdsTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(EveryPath, TheCallerHearsHowItEndedExactlyOnce) {
    const PathCase& c = GetParam();
    StartAds();
    // Four seconds clear the start-up gate, which would otherwise refuse the app-open cases.
    Frames(60 * 4);
    c.arrange(*this, *ads);
    int calls = 0;
    std::optional<AdResult> result;
    auto done = [&](AdResult r) {
        ++calls;
        result = r;
    };
    const size_t toasts = MobileBridge::ToastLog().size();
    if (c.kind == Kind::Interstitial) ads->ShowInterstitial(nullptr, done);
    if (c.kind == Kind::Rewarded)
        ads->ShowRewarded(
            nullptr, [] {}, done);
    if (c.kind == Kind::AppOpen) ads->ShowAppOpen(nullptr, done);
    Frames(125);  // past the interstitial overlay
    // Either outcome is fine here: some paths end without an ad, others wait for the close button.
    // The assertion after the close decides.
    Settle([&] { return result.has_value() || Showing() != nullptr; });
    if (Showing()) PressClose();
    ASSERT_TRUE(Settle([&] { return result.has_value(); })) << c.name;
    // Ten more frames give a second callback the chance to arrive and be counted.
    Frames(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(*result, c.expected) << AdResultName(*result);
    if (*c.toast) {
        // A new toast must exist before the last one is compared, or an older toast with the same
        // text could pass.
        ASSERT_GT(MobileBridge::ToastLog().size(), toasts);
        EXPECT_EQ(MobileBridge::ToastLog().back(), c.toast);
    } else {
        EXPECT_EQ(MobileBridge::ToastLog().size(), toasts);
    }
}

void Nothing(AdsTest&, QVAdManager&) {}
void Offline(AdsTest&, QVAdManager&) {
    Application::offline = true;
}
// Every loaded full-screen ad used up by a failed display, and no fill from then on.
void NoFill(AdsTest& test, QVAdManager& ads) {
    // No load still in flight, or it would bring an ad after all.
    ASSERT_TRUE(test.Settle([&] {
        // The cast gives both pointers their common base type, which a braced list in a range-for
        // needs.
        for (AdNetworkService* n : {static_cast<AdNetworkService*>(&ads.Mediation().service()),
                                    &ads.AdNetwork().service()})
            for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen})
                if (n->IsLoading(f)) return false;
        return true;
    }));
    for (AdNetworkService* n :
         {static_cast<AdNetworkService*>(&ads.Mediation().service()), &ads.AdNetwork().service()}) {
        // Fill goes to zero before the ads are used up, so that a reload started by a failed
        // display finds nothing.
        n->settings.fill = 0.0;
        n->settings.displayFailure = 1.0;
    }
    int ended = 0;
    auto end = [&ended](AdResult) { ++ended; };
    // The networks are called directly and not through the manager, so the manager's gates cannot
    // refuse these requests and the gaps do not matter.
    ads.Mediation().ShowInterstitial(end);
    ads.AdNetwork().ShowInterstitial(end);
    ads.Mediation().ShowRewardedAd({}, end);
    ads.AdNetwork().ShowRewardedAd({}, end);
    ads.AdNetwork().ShowAppOpen(end);
    // Five displays were requested: an interstitial and a rewarded ad on each network, and an
    // app-open ad on the ad network alone.
    ASSERT_TRUE(test.Settle([&] { return ended == 5; }));
}
// The ads stay loaded and only their display fails, so the expected result is Failed and not
// NotReady.
void DisplayFails(AdsTest&, QVAdManager& ads) {
    ads.Mediation().service().settings.displayFailure = 1.0;
    ads.AdNetwork().service().settings.displayFailure = 1.0;
}
// This is set after start-up, so the cases also show that the preference is looked at when an ad
// is requested.
void AdsRemoved(AdsTest&, QVAdManager&) {
    Prefs::SetInt("RemoveAds", 1);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, EveryPath,
    ::testing::Values(
        PathCase{"InterstitialShown", Kind::Interstitial, Nothing, AdResult::Shown, ""},
        PathCase{"RewardedShown", Kind::Rewarded, Nothing, AdResult::Shown, ""},
        PathCase{"AppOpenShown", Kind::AppOpen, Nothing, AdResult::Shown, ""},
        PathCase{"RewardedOffline", Kind::Rewarded, Offline, AdResult::NoNetwork,
                 "Sorry, No Internet Connection!"},
        PathCase{"RewardedNotLoaded", Kind::Rewarded, NoFill, AdResult::NotReady,
                 "Video Ad not Available!"},
        PathCase{"InterstitialNotLoaded", Kind::Interstitial, NoFill, AdResult::NotReady, ""},
        PathCase{"AppOpenNotLoaded", Kind::AppOpen, NoFill, AdResult::NotReady, ""},
        PathCase{"InterstitialDisplayFails", Kind::Interstitial, DisplayFails, AdResult::Failed,
                 ""},
        PathCase{"RewardedDisplayFails", Kind::Rewarded, DisplayFails, AdResult::Failed, ""},
        PathCase{"AppOpenDisplayFails", Kind::AppOpen, DisplayFails, AdResult::Failed, ""},
        PathCase{"InterstitialAdsRemoved", Kind::Interstitial, AdsRemoved, AdResult::Refused, ""},
        PathCase{"AppOpenAdsRemoved", Kind::AppOpen, AdsRemoved, AdResult::Refused, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty component whose only use is to be the owner of a callback and then be destroyed.
struct Owner : Component {};

TEST_F(AdsTest, AnOwnersCallbackDiesWithItsOwner) {
    StartAds();
    Frames(60 * 4);
    auto* owner = GameObject::Create("Panel")->AddComponent<Owner>();
    bool called = false;
    ads->ShowInterstitial(owner, [&](AdResult) { called = true; });
    // The owner goes while the overlay is still up. The ad is shown and closed all the same; only
    // the callback is dropped.
    Object::Destroy(owner->gameObject);
    Frames(130);
    ASSERT_TRUE(Settle([&] { return Showing() != nullptr; }));
    PressClose();
    // An empty queue with nothing showing means the close has been worked through, so a callback
    // still to come would have been delivered by now.
    Settle([&] { return ads->Queue().isEmpty() && !Showing(); });
    Frames(5);
    EXPECT_FALSE(called);
}

// ---- The reward.
TEST_F(AdsTest, TheRewardIsPaidOnceWhenTheAdIsWatched) {
    StartAds();
    int paid = 0;
    ASSERT_TRUE(ads->ShowRewarded([&] { ++paid; }));
    // The token names the show just started and is read at once, so that the test can later play
    // the network's reward event by hand.
    const uint64_t token = ads->rewardedShowToken();
    ASSERT_TRUE(Settle([&] { return Showing() != nullptr; }));
    EXPECT_EQ(paid, 0);
    PressClose();
    ASSERT_TRUE(Settle([&] { return paid == 1 && !Showing(); }));
    // The token is still that of the latest show, so what stops this payment is that the reward
    // has already been paid.
    ads->InvokeReward(token);  // a late duplicate event
    Frames(5);
    EXPECT_EQ(paid, 1);
}

TEST_F(AdsTest, ARewardedAdThatFailsToDisplayPaysNothing) {
    StartAds();
    ads->Mediation().service().settings.displayFailure = 1.0;
    int paid = 0;
    std::optional<AdResult> result;
    ASSERT_TRUE(ads->ShowRewarded(
        nullptr, [&] { ++paid; }, [&](AdResult r) { result = r; }));
    const uint64_t token = ads->rewardedShowToken();
    ASSERT_TRUE(Settle([&] { return result.has_value(); }));
    EXPECT_EQ(*result, AdResult::Failed);
    // The token belongs to this very show, yet a failed display has already ended it, so even a
    // matching reward event pays nothing.
    ads->InvokeReward(token);
    EXPECT_EQ(paid, 0);
}

TEST_F(AdsTest, OnlyTheRewardOfTheCurrentShowPays) {
    StartAds();
    int firstPaid = 0, secondPaid = 0;
    ASSERT_TRUE(ads->ShowRewarded([&] { ++firstPaid; }));
    const uint64_t stale = ads->rewardedShowToken();
    ASSERT_TRUE(Settle([&] { return Showing() != nullptr; }));
    PressClose();
    ASSERT_TRUE(Settle([&] { return firstPaid == 1; }));
    // 100 frames are 1.67 s, past the gap between rewarded requests, so the second show is not
    // refused.
    Frames(100);
    ASSERT_TRUE(Settle([&] { return ads->HasRewarded(); }));
    ASSERT_TRUE(ads->ShowRewarded([&] { ++secondPaid; }));
    // The second show is waiting for its reward when the old token arrives. Without the comparison
    // of tokens, this event would pay a reward for an ad that nobody has watched yet.
    ads->InvokeReward(stale);
    EXPECT_EQ(secondPaid, 0) << "a stale token must not pay the new show";
    EXPECT_EQ(firstPaid, 1);
    ASSERT_TRUE(Settle([&] { return Showing() != nullptr; }));
    PressClose();
    ASSERT_TRUE(Settle([&] { return secondPaid == 1; }));
}

TEST_F(AdsTest, ANotAvailableAnswerNeverPaysItsRewardLater) {
    StartAds();
    int first = 0, second = 0;
    ASSERT_TRUE(ads->ShowRewarded([&] { ++first; }));
    const uint64_t token = ads->rewardedShowToken();
    ASSERT_TRUE(Settle([&] { return Showing() != nullptr; }));
    PressClose();
    // Closed, and the mediation network's reload back, before every ad is used up.
    ASSERT_TRUE(Settle([&] { return first == 1 && ads->Mediation().HasRewarded(false); }));
    // This gets past the gap between rewarded requests, so the request below fails for want of an
    // ad and gives the toast, where a refusal would be silent.
    Frames(100);
    NoFill(*this, *ads);
    EXPECT_FALSE(ads->ShowRewarded([&] { ++second; }));
    ASSERT_FALSE(MobileBridge::ToastLog().empty());
    EXPECT_EQ(MobileBridge::ToastLog().back(), "Video Ad not Available!");
    ads->InvokeReward(token);  // a late event of the earlier show
    Frames(5);
    // The failed request must not leave its reward behind for the older event to pick up.
    EXPECT_EQ(second, 0);
    EXPECT_EQ(first, 1);
}

// ---- The placeholder.
TEST_F(AdsTest, AFullScreenPlaceholderFreezesTheGameAndGivesBackItsScaleOnClose) {
    StartAds();
    Time::timeScale = 0.3f;  // a rebowl offer's slow motion
    ASSERT_TRUE(ads->ShowRewarded([] {}));
    ASSERT_TRUE(Settle([&] { return Showing() != nullptr; }));
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_NE(GameObject::Find("AdPlaceholder REWARDED AD"), nullptr);
    EXPECT_NE(Showing()->transform->Find("AdCard/Title"), nullptr);
    PressClose();
    Frames(2);
    // The scale comes back as 0.3 and not 1, so the ad has to save what it finds before it freezes
    // the game.
    EXPECT_EQ(Time::timeScale, 0.3f);
    EXPECT_EQ(GameObject::Find("AdPlaceholder REWARDED AD"), nullptr);
}

TEST_F(AdsTest, AnInterstitialDuringAPauseLeavesTheMatchPaused) {
    StartAds();
    Frames(60 * 4);
    Time::timeScale = 0.0f;
    std::optional<AdResult> result;
    ads->ShowInterstitial(nullptr, [&](AdResult r) { result = r; });
    // The game stands at scale 0, so the 2 s overlay has to run on unscaled time or the ad would
    // never appear.
    Frames(125);
    ASSERT_TRUE(Settle([&] { return Showing() != nullptr; }));
    EXPECT_EQ(Time::timeScale, 0.0f);
    PressClose();
    ASSERT_TRUE(Settle([&] { return result.has_value(); }));
    Frames(5);
    EXPECT_EQ(Time::timeScale, 0.0f);
}

TEST_F(AdsTest, BannerAndMrecPlaceholdersSitInTheirPlacesAndHideAroundFullScreenAds) {
    StartAds();
    ads->ShowBanner();
    ads->ShowMREC();
    auto& network = ads->AdNetwork().service();
    // Views load once the network is up and show as soon as they are wanted and loaded.
    ASSERT_TRUE(Settle([&] {
        return network.IsViewVisible(AdFormat::Banner) && network.IsViewVisible(AdFormat::MRec);
    }));
    ASSERT_TRUE(ads->ShowRewarded([] {}));
    ASSERT_TRUE(Settle([&] { return Showing() != nullptr; }));
    // The banner is hidden while the full-screen ad is up and comes back after the close without a
    // new request.
    EXPECT_FALSE(network.IsViewVisible(AdFormat::Banner));
    PressClose();
    ASSERT_TRUE(Settle([&] { return network.IsViewVisible(AdFormat::Banner); }));
    EXPECT_TRUE(network.IsViewVisible(AdFormat::MRec));
    EXPECT_TRUE(ads->BannerStatus());
}

TEST_F(AdsTest, ShowBannerWithAdsRemovedShowsNothing) {
    StartAds();
    // Ads are removed after start-up, with the networks already running, so ShowBanner itself has
    // to refuse.
    Prefs::SetInt("RemoveAds", 1);
    ads->ShowBanner();
    EXPECT_FALSE(ads->BannerStatus());
    EXPECT_FALSE(ads->AdNetwork().service().IsViewVisible(AdFormat::Banner));
}

TEST(AdPositions, AnchorCodesMapToSdkPositionsAndAnythingElseIsTheCentre) {
    // The index is the anchor code and the value the expected SDK position: code 0 gives 2, code 8
    // gives 5, and codes 3 to 5 all give 6, which is also the answer for codes outside 0 to 8.
    const int expected[] = {2, 0, 3, 6, 6, 6, 4, 1, 5};
    for (int code = 0; code < 9; ++code)
        EXPECT_EQ(QVAdManager::SdkPosition(code), expected[code]) << code;
    EXPECT_EQ(QVAdManager::SdkPosition(9), 6);
    EXPECT_EQ(QVAdManager::SdkPosition(-1), 6);
}

TEST_F(AdsTest, TheAdvertisingIdNeverReachesTheLog) {
    MakeManager();
    // The real id is read first, so that the log can be searched for it; the log may say only that
    // an id is available.
    const std::string id = MobileBridge::advertisingId();
    LogCapture log;
    EXPECT_EQ(ads->GetAdvertisingID(), "");
    EXPECT_TRUE(log.Contains("Ad ID: available"));
    EXPECT_TRUE(log.Contains("Limit Ad Tracking Enabled: False"));
    EXPECT_FALSE(log.Contains(id));
}

TEST_F(AdsTest, APrivacyPolicyVisitOpensTheAddressAndHoldsBackAppOpenAds) {
    MakeManager();
    ads->config.PrivacyPolicy = "https://example.com/privacy";
    Application::openedUrls.clear();
    // Four seconds pass the start-up gate, so the refusal below comes from the visit and not from
    // a manager that has just started.
    Frames(60 * 4);
    ads->VisitPrivacyPolicy();
    ASSERT_EQ(Application::openedUrls.size(), 1u);
    EXPECT_EQ(Application::openedUrls.back(), "https://example.com/privacy");
    std::optional<AdResult> result;
    ads->ShowAppOpen(nullptr, [&](AdResult r) { result = r; });
    // The answer comes within the call, so no frames have to pass before it is checked.
    EXPECT_EQ(result, AdResult::Refused);
    ads->config.PrivacyPolicy.clear();
    ads->VisitPrivacyPolicy();
    ASSERT_FALSE(MobileBridge::ToastLog().empty());
    EXPECT_EQ(MobileBridge::ToastLog().back(), "PrivacyPolicy is missing!");
    // The list of opened addresses is static, so it is emptied again for the tests that follow.
    Application::openedUrls.clear();
}

}  // namespace
