// The two network adapters over their stand-ins: each full-screen kind loads again after its
// show, failed loads wait (the ad network) or retry once after 2 s (the mediation network),
// removed ads leave only the rewarded ad, and every ad-network request carries "npa" from the
// stored consent.
#include <optional>
#include <string>

#include "AdsFixture.h"
#include "platform/core/Prefs.h"
#include "services/AdmobConsentController.h"

namespace {

// Drives both ad adapters through QVAdManager and judges them by their services' request logs and
// readiness. Cycles repeats the show, close and reload checks for five pairs of format and
// network, while the single tests change the fill or the stored prefs to reach the failure, retry,
// removed-ads and consent paths. Settle waits on zero-length frames and leaves game timers where
// they are; Frames moves the clock, which is what the retry tests measure. Prefs that steer the
// first requests are written before the networks start.
int Requests(const AdNetworkService& service, AdFormat format) {
    int n = 0;
    for (const auto& r : service.requests())
        if (r.format == format) ++n;
    return n;
}

struct CycleCase {
    // Becomes the suffix of the generated test name, so it has to be unique and made of letters
    // and digits.
    const char* name;
    AdFormat format;
    bool mediation;
};

class Cycles : public AdsTest, public ::testing::WithParamInterface<CycleCase> {
protected:
    // Both arms are cast to the shared base because a conditional expression needs one common
    // type, and the two adapters are different classes.
    AdNetworkBase& Network() {
        return GetParam().mediation ? static_cast<AdNetworkBase&>(ads->Mediation())
                                    : static_cast<AdNetworkBase&>(ads->AdNetwork());
    }
    AdNetworkService& Service() {
        return GetParam().mediation ? static_cast<AdNetworkService&>(ads->Mediation().service())
                                    : ads->AdNetwork().service();
    }
    // Asks the service and not the adapter, whose readiness test can itself start a load and so
    // disturb the request counts compared below.
    bool Ready() {
        AdFormat f = GetParam().format;
        return Service().IsReady(f);
    }
    // Shows the kind through its adapter and closes it; the show's result.
    AdResult ShowAndClose() {
        // Empty until the callback runs, which keeps "no answer yet" apart from every real result,
        // Failed included.
        std::optional<AdResult> result;
        auto done = [&](AdResult r) { result = r; };
        switch (GetParam().format) {
            case AdFormat::Interstitial:
                Network().ShowInterstitial(done);
                break;
            case AdFormat::Rewarded:
                Network().ShowRewardedAd([] {}, done);
                break;
            default:
                Network().ShowAppOpen(done);
        }
        // Ends on either outcome, because a refused show reports its result without putting up a
        // placeholder; waiting for the placeholder alone would use up every attempt.
        EXPECT_TRUE(Settle([&] { return Showing() != nullptr || result.has_value(); }));
        PressClose();
        EXPECT_TRUE(Settle([&] { return result.has_value(); }));
        return result.value_or(AdResult::Failed);
    }
};

TEST_P(Cycles, AShownAdIsReplacedByANewLoad) {
    StartAds();
    ASSERT_TRUE(Settle([&] { return Ready(); }));
    // Start-up has already logged loads of this format, so the check after the show is relative:
    // exactly one more.
    const int before = Requests(Service(), GetParam().format);
    EXPECT_EQ(ShowAndClose(), AdResult::Shown);
    // Read without another wait, so the replacement must have been requested by the time the
    // show's result is in.
    EXPECT_EQ(Requests(Service(), GetParam().format), before + 1);
    EXPECT_TRUE(Settle([&] { return Ready(); }));
}

TEST_P(Cycles, ANewLoadWithLatencyIsReadyOnlyOnceTheNetworkAnswers) {
    StartAds();
    ASSERT_TRUE(Settle([&] { return Ready(); }));
    // Set only once the first ad is ready, so that start-up stays immediate and just the reload is
    // delayed. The delay passes in real time while Settle runs its zero-length frames.
    Service().settings.latencySeconds = 0.05f;
    ShowAndClose();
    EXPECT_FALSE(Ready()) << "the reload is still on its way";
    EXPECT_TRUE(Settle([&] { return Ready(); }));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Cycles,
    ::testing::Values(CycleCase{"AdmobInterstitial", AdFormat::Interstitial, false},
                      CycleCase{"AdmobRewarded", AdFormat::Rewarded, false},
                      CycleCase{"AdmobAppOpen", AdFormat::AppOpen, false},
                      CycleCase{"MaxInterstitial", AdFormat::Interstitial, true},
                      CycleCase{"MaxRewarded", AdFormat::Rewarded, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, AFailedAdNetworkLoadWaitsForTheNextReadinessTest) {
    StartAds();
    auto& admob = ads->AdNetwork();
    // Affects later loads only: the interstitial fetched during StartAds can still be shown, and
    // it is the reload after its close that fails.
    admob.service().settings.fill = 0.0;
    std::optional<AdResult> result;
    admob.ShowInterstitial([&](AdResult r) { result = r; });
    ASSERT_TRUE(Settle([&] { return Showing() != nullptr; }));
    PressClose();
    // Waits for the reload to finish as well as for the result, so that the quiet frames below
    // follow a load that has really failed.
    ASSERT_TRUE(Settle(
        [&] { return result.has_value() && !admob.service().IsLoading(AdFormat::Interstitial); }));
    const int afterClose = Requests(admob.service(), AdFormat::Interstitial);
    Frames(600);
    EXPECT_EQ(Requests(admob.service(), AdFormat::Interstitial), afterClose) << "no retry";
    // With true, a readiness test that finds no ad also starts a load: it answers false now and
    // the count rises by one. With false, as StartAds uses it, it only looks.
    EXPECT_FALSE(admob.HasInterstitial(true));
    EXPECT_EQ(Requests(admob.service(), AdFormat::Interstitial), afterClose + 1);
}

TEST_F(AdsTest, AFailedMediationLoadIsRetriedOnceAfterTwoSecondsUntilAnAdIsFoundReady) {
    StartAds();
    auto& max = ads->Mediation();
    max.service().settings.fill = 0.0;
    std::optional<AdResult> result;
    max.ShowRewardedAd([] {}, [&](AdResult r) { result = r; });
    ASSERT_TRUE(Settle([&] { return Showing() != nullptr; }));
    PressClose();
    // The flag drops once the failed load has used up its one retry. Settle moves no clock, so the
    // two seconds are still entirely ahead at this point.
    ASSERT_TRUE(Settle([&] { return result.has_value() && !max.rewardedRetryArmed; }));
    const int failed = Requests(max.service(), AdFormat::Rewarded);
    // At 60 frames a second, 118 frames are 1.97 s and the 4 that follow bring it to 2.03 s, so
    // the retry is pinned to a narrow window around 2 s.
    Frames(118);
    EXPECT_EQ(Requests(max.service(), AdFormat::Rewarded), failed) << "not before 2 s";
    Frames(4);
    EXPECT_EQ(Requests(max.service(), AdFormat::Rewarded), failed + 1) << "one retry";
    // The retry has to have failed before the long wait starts; otherwise the silence that follows
    // would say nothing about a second retry.
    ASSERT_TRUE(Settle([&] { return !max.service().IsLoading(AdFormat::Rewarded); }));
    Frames(600);
    EXPECT_EQ(Requests(max.service(), AdFormat::Rewarded), failed + 1) << "and only one";

    // An ad found ready arms the retry again.
    max.service().settings.fill = 1.0;
    // Finds nothing but starts a load, which fills this time. The checks after it pass false, so
    // they add no loads of their own.
    EXPECT_FALSE(max.HasRewarded(true));
    ASSERT_TRUE(Settle([&] { return max.HasRewarded(false); }));
    EXPECT_TRUE(max.rewardedRetryArmed);
}

TEST_F(AdsTest, WithAdsRemovedOnlyTheRewardedAdIsLoaded) {
    Prefs::SetInt("RemoveAds", 1);
    MakeManager();
    // StartAds cannot be used here: it also waits for interstitials on both networks, and with ads
    // removed those never load. The steps below repeat it for the rewarded ads alone.
    ads->Initialize();
    ASSERT_TRUE(Settle([&] { return ads->Mediation().initialized; }));
    ads->Scheduler().TickScheduledCalls(0.0f, QVApplovinNetwork::firstRewardedSeconds);
    ASSERT_TRUE(Settle([&] {
        return ads->AdNetwork().initialized && ads->Mediation().HasRewarded(false) &&
               ads->AdNetwork().HasRewarded(false);
    }));
    for (const auto* service : {static_cast<const AdNetworkService*>(&ads->Mediation().service()),
                                static_cast<const AdNetworkService*>(&ads->AdNetwork().service())})
        for (const auto& r : service->requests())
            EXPECT_EQ(r.format, AdFormat::Rewarded) << AdFormatName(r.format);
    EXPECT_TRUE(ads->Mediation().interstitialUnit.empty());
    EXPECT_TRUE(ads->Mediation().appOpenUnit.empty());
    EXPECT_FALSE(ads->Mediation().HasInterstitial(true));
    std::optional<AdResult> appOpen;
    ads->Mediation().ShowAppOpen([&](AdResult r) { appOpen = r; });
    // Checked straight after the call with no wait between, so the refusal must be reported within
    // ShowAppOpen.
    EXPECT_EQ(appOpen, AdResult::Refused);
    EXPECT_EQ(ads->Mediation().service().showing(), nullptr);
    Frames(60 * 4);
    EXPECT_TRUE(ads->ShowRewarded([] {})) << "rewarded ads still work";
}

struct NpaCase {
    const char* name;
    std::optional<int> personalized;  // "UMP_isPersonalized"; nothing: never written
    // The reverse of the stored choice: 1 gives "0" and 0 gives "1". A choice never written counts
    // as personalised and also gives "0".
    const char* npa;
};

class Npa : public AdsTest, public ::testing::WithParamInterface<NpaCase> {};

TEST_P(Npa, EveryAdNetworkRequestCarriesTheStoredConsent) {
    // The key stays absent when there is no value, since writing a 0 would turn the never-asked
    // case into a refusal.
    if (GetParam().personalized)
        Prefs::SetInt(AdmobConsentController::personalizedKey, *GetParam().personalized);
    // The manager made here needs no consent form, so the flow leaves the stored choice as it is
    // on its way to the requests.
    StartAds();
    ads->ShowBanner();
    ads->ShowMREC();
    ASSERT_TRUE(Settle([&] {
        return ads->AdNetwork().service().IsViewVisible(AdFormat::Banner) &&
               ads->AdNetwork().service().IsViewVisible(AdFormat::MRec);
    }));
    const auto& requests = ads->AdNetwork().service().requests();
    ASSERT_GE(requests.size(), 5u) << "rewarded, interstitial, app-open, banner, MREC";
    for (const auto& r : requests) {
        // Stops the test when the entry is missing, because at() on the next line would throw.
        ASSERT_TRUE(r.request.extras.contains("npa")) << AdFormatName(r.format);
        EXPECT_EQ(r.request.extras.at("npa"), GetParam().npa) << AdFormatName(r.format);
    }
}

INSTANTIATE_TEST_SUITE_P(Consent, Npa,
                         ::testing::Values(NpaCase{"NeverAsked", std::nullopt, "0"},
                                           NpaCase{"Personalised", 1, "0"},
                                           NpaCase{"NotPersonalised", 0, "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, AHalfBannerIsRequested320Wide) {
    // The size is set while the manager is being made; StartAds then keeps this manager, as it
    // makes one only if there is none.
    MakeManager({}, [](AdsConfig& c) { c.bannerSize = BannerSize::Half; });
    StartAds();
    const auto& requests = ads->AdNetwork().service().requests();
    auto banner = std::find_if(requests.begin(), requests.end(),
                               [](const auto& r) { return r.format == AdFormat::Banner; });
    // No ShowBanner comes before this, so the banner must already have been requested during
    // start-up.
    ASSERT_NE(banner, requests.end());
    EXPECT_EQ(banner->width, QVAdmobNetwork::halfBannerWidth);
}

TEST_F(AdsTest, TheMediationNetworkGetsTheStoredConsentAndAsksTheTabletTestOnce) {
    Prefs::SetInt(AdmobConsentController::personalizedKey, 0);
    StartAds();
    // One stored 0 has to arrive as two opposite flags: do-not-sell on, user consent off.
    EXPECT_TRUE(ads->Mediation().service().doNotSell);
    EXPECT_FALSE(ads->Mediation().service().hasUserConsent);
    ads->isTablet();
    ads->GetBannerHeight();
    // The count includes whatever start-up asked, so the first answer must be kept and reused by
    // both calls above.
    EXPECT_EQ(ads->Mediation().service().tabletQueries(), 1);
}

}  // namespace
