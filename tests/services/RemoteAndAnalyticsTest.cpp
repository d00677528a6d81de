// Remote configuration and analytics over their stand-ins: typed look-ups with sources, the
// fetched ad settings (kept when empty or malformed), revenue in double precision, and no
// event before the client is up or without consent.
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "AdsFixture.h"
#include "platform/core/Debug.h"
#include "platform/core/Prefs.h"
#include "services/AnalyticsBootstrap.h"
#include "services/AnalyticsEvents.h"
#include "services/MonetizationPrefs.h"
#include "services/RemoteConfig.h"
#include "services/standins/AnalyticsService.h"
#include "services/standins/ConsentService.h"
#include "services/standins/RemoteConfigService.h"

namespace {

// Reads the client's event file back as one JSON document per line. A client that has no file yet
// gives an empty list, so "no file" and "no events" look the same to a test. A line that is not
// valid JSON makes parse throw, which fails the test.
std::vector<nlohmann::json> EventLines(const AnalyticsService& client) {
    std::vector<nlohmann::json> lines;
    if (!client.file()) return lines;
    std::ifstream in(*client.file());
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST_F(AdsTest, ALookUpFallsFromTheClientToTheLocalDefaultToAnEmptyStaticValue) {
    MakeManager();
    RemoteConfig& remote = ads->Remote();
    // Tagged information is dropped unless this is 1, so it is set before the look-ups whose log
    // text is checked.
    Prefs::SetInt("UseLogs", 1);
    LogCapture log;
    remote.SetRemoteDefault("intvalue", 4);
    // Setting the same key again replaces the value, 4 then 7, and the two calls together log one
    // warning.
    remote.SetRemoteDefault("intvalue", 7);
    EXPECT_TRUE(log.Contains("[Firebase] RemoteKey Updated : intvalue"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);

    // Before the backend is up: local defaults only.
    auto local = remote.GetRemoteValueAs<int>("intvalue");
    EXPECT_EQ(local.Value, 7);
    EXPECT_EQ(local.Source, RemoteValueSource::DefaultValue);
    auto none = remote.GetRemoteValue("nosuchkey");
    // An unknown key is no error: it gives an empty text, and only the source tells it from a
    // default that is itself empty.
    EXPECT_EQ(none.Value, "");
    EXPECT_EQ(none.Source, RemoteValueSource::StaticValue);
    EXPECT_TRUE(log.Contains("3rd RemoteValue of key 'nosuchkey' is '' with source 'StaticValue'"));

    // A client that throws mid-look-up falls back to the default, logged.
    ads->Initialize();
    // The client is asked only once the backend is ready. Without this wait the local default
    // would answer 7 as well, and the failing look-up would never be reached.
    ASSERT_TRUE(Settle([&] { return ads->Bootstrap().backendReady(); }));
    ads->RemoteConfigClient().failLookups = true;
    log.Clear();
    EXPECT_EQ(remote.GetRemoteValueAs<int>("intvalue").Value, 7);
    EXPECT_TRUE(log.Contains("1st RemoteValue of key 'intvalue' failed!"));
}

struct FetchCase {
    // Becomes the last part of the test's name, so it has to be unique among the cases and hold
    // only letters, digits or underscores.
    const char* name;
    const char* fetched;  // null: nothing on the server
    int delay;            // NextInterstitialDelay afterwards
    // True only for a text that is long enough to be parsed and then fails; a text of two
    // characters or fewer is passed over quietly.
    bool logsError;
};

class FetchedSettings : public AdsTest, public ::testing::WithParamInterface<FetchCase> {};

// The default gap is set to 7 so that kept settings can be told from every fetched number in the
// cases.
TEST_P(FetchedSettings, OnlyAWellFormedTextLongerThanTwoCharactersReplacesTheSettings) {
    const FetchCase& c = GetParam();
    MakeManager(
        [&](StandinSettings& s) {
            if (c.fetched) s.remoteConfig.values["AdsSettings"] = c.fetched;
        },
        [](AdsConfig& config) { config.DefaultAdsSettings.NextInterstitialDelay = 7; });
    bool updated = false;
    // Added before Initialize so that the update cannot be missed. The listener is called even
    // when nothing was fetched or the text was turned down, since every case waits for it.
    ads->Remote().AddConfigUpdatedListener(nullptr, [&] { updated = true; });
    LogCapture log;
    ads->Initialize();
    ASSERT_TRUE(Settle([&] { return updated; }));
    EXPECT_EQ(QVAdManager::RemoteSettings().NextInterstitialDelay, c.delay);
    EXPECT_EQ(log.Contains("AdsSettings text is not a JSON object"), c.logsError);
}

// "{}" and "[]" are both two characters long, so neither replaces the 7. The malformed text lacks
// its closing brace: it is parsed, logged as an error, and the 7 stays. A gap of -4 is well
// formed, so it does replace the 7, but ends up as 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, FetchedSettings,
    ::testing::Values(FetchCase{"NothingFetched", nullptr, 7, false},
                      FetchCase{"EmptyObject", "{}", 7, false},
                      FetchCase{"TwoCharacters", "[]", 7, false},
                      FetchCase{"Malformed", "{\"NextInterstitialDelay\": 3", 7, true},
                      FetchCase{"NewGap", "{\"NextInterstitialDelay\": 30}", 30, false},
                      FetchCase{"NegativeGap", "{\"NextInterstitialDelay\": -4}", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, AFetchedGapAppliesFromTheNextFullScreenAdOn) {
    MakeManager([](StandinSettings& s) {
        s.remoteConfig.values["AdsSettings"] = "{\"NextInterstitialDelay\": 30}";
    });
    bool updated = false;
    ads->Remote().AddConfigUpdatedListener(nullptr, [&] { updated = true; });
    StartAds();
    // The fetched gap has to be in place before ExtendInterstitialTime starts the wait anew, or
    // the wait would run with the default gap.
    ASSERT_TRUE(Settle([&] { return updated; }));
    ads->ExtendInterstitialTime();
    // At 60 frames a second this is 29 s, still inside the gap of 30. The 70 frames that follow
    // bring it to 1810 frames, about 30.2 s. With the default of 10 the interstitial would already
    // be back at the first check.
    Frames(60 * 29);
    EXPECT_FALSE(ads->HasInterstitial());
    Frames(70);
    EXPECT_TRUE(ads->HasInterstitial());
}

TEST_F(AdsTest, AFailedFetchKeepsTheDefaultsAndSaysSo) {
    MakeManager([](StandinSettings& s) {
        // The server does hold a gap of 30, so finding 10 at the end shows that a failed fetch
        // leaves the held text unused.
        s.remoteConfig.fetchSucceeds = false;
        s.remoteConfig.values["AdsSettings"] = "{\"NextInterstitialDelay\": 30}";
    });
    LogCapture log;
    StartAds();
    ASSERT_TRUE(Settle([&] { return log.Contains("FetchComplete was unsuccessful"); }));
    EXPECT_EQ(QVAdManager::RemoteSettings().NextInterstitialDelay, 10);
}

// A micro is a millionth of a unit, so 2500 gives 0.0025. 16777217 is 2^24 + 1, which a float
// rounds to 16777216; a single-precision step anywhere in the conversion would show here.
TEST(AnalyticsRevenue, MicrosBecomeCurrencyUnitsInDoublePrecision) {
    EXPECT_DOUBLE_EQ(AnalyticsEvents::MicrosToValue(2500), 0.0025);
    EXPECT_DOUBLE_EQ(AnalyticsEvents::MicrosToValue(1234567), 1.234567);
    // One unit past the single-precision range of exact integers is kept.
    EXPECT_DOUBLE_EQ(AnalyticsEvents::MicrosToValue(16777217), 16.777217);
}

TEST_F(AdsTest, NothingIsSentBeforeTheClientIsUpNorKeptForLater) {
    // No consent report, so no network comes up to pass a consent on of its own.
    MakeManager([](StandinSettings& s) { s.consent.settles = false; });
    const AdPaidValue paid{2500, "USD"};
    const AdImpressionInfo banner{"unit", AdFormat::Banner};
    EXPECT_FALSE(ads->Analytics().LogAdmobImpression(paid, banner));
    EXPECT_FALSE(
        ads->Analytics().LogApplovinImpression(MediationAdInfo{"n", "u", 0.1}, AdFormat::Rewarded));
    ads->Analytics().SetAnalyticsConsent(true);  // ignored before the client is up
    ads->Initialize();
    // Anything held back from the calls above would be sent once the client is up, so the counts
    // mean something only after this wait.
    ASSERT_TRUE(Settle([&] { return ads->Bootstrap().backendReady(); }));
    // No value means the client was never told of a consent, which differs from a stored denial.
    EXPECT_EQ(ads->AnalyticsClient().ConsentFor(ConsentKind::AdStorage), std::nullopt);
    EXPECT_EQ(ads->AnalyticsClient().eventsRecorded(), 0);
    EXPECT_TRUE(EventLines(ads->AnalyticsClient()).empty());
}

TEST_F(AdsTest, AWatchedAdRecordsOneImpressionWithItsValueOnlyWithConsent) {
    StartAds();
    ASSERT_TRUE(ads->ShowRewarded([] {}));
    ASSERT_TRUE(Settle([&] { return ads->AnalyticsClient().eventsRecorded() == 1; }));
    auto lines = EventLines(ads->AnalyticsClient());
    // Stops the test here if the file is empty, because the lines below index the first entry.
    ASSERT_EQ(lines.size(), 1u);
    const auto& p = lines[0]["parameters"];
    EXPECT_EQ(lines[0]["event"], "ad_impression");
    EXPECT_EQ(p["ad_platform"], "AppLovin");
    EXPECT_EQ(p["ad_format"], "Rewarded");
    EXPECT_EQ(p["ad_unit_name"], ads->config.MaxRewarded);
    EXPECT_DOUBLE_EQ(p["value"].get<double>(), 0.0025);
    EXPECT_EQ(p["currency"], "USD");

    // Denied consent: the client gets denied and records nothing more.
    ads->Analytics().SetAnalyticsConsent(false);
    EXPECT_FALSE(
        ads->Analytics().LogAdmobImpression(AdPaidValue{2500, "USD"}, {"unit", AdFormat::Banner}));
    // Compares an optional with false: it matches only a stored denial, not a consent that was
    // never passed on.
    EXPECT_EQ(ads->AnalyticsClient().ConsentFor(ConsentKind::AdPersonalization), false);
    EXPECT_EQ(EventLines(ads->AnalyticsClient()).size(), 1u);
}

TEST_F(AdsTest, AFailedStartUpCheckStillStartsConsentAndKeepsAnalyticsOff) {
    MakeManager([](StandinSettings& s) { s.analytics.available = false; });
    ads->Initialize();
    // Waits for the networks and not for the backend, which does not become ready in this test.
    ASSERT_TRUE(Settle([&] { return ads->networksStarted; }));
    EXPECT_FALSE(ads->Bootstrap().backendReady());
    EXPECT_FALSE(
        ads->Analytics().LogAdmobImpression(AdPaidValue{1, "USD"}, {"u", AdFormat::Banner}));
}

struct TestUnitCase {
    AdFormat format;
    bool appOpenThroughAdNetwork;
    const char* unit;  // "" for none
};

TEST(MonetizationPrefsTestUnits, EachFormatHasItsSampleUnitAndAppOpenOnlyThroughTheAdNetwork) {
    AdsConfig config;
    config.testUnits = {{"Banner", "b"},  {"Interstitial", "i"}, {"Rewarded", "r"},
                        {"AppOpen", "a"}, {"NativeAd", "n"},     {"CollapsibleBanner", "c"}};
    // MRec shares the banner's unit. AppOpen has one only when it goes through the ad network. The
    // value 42 lies outside the named formats and must give no unit.
    const TestUnitCase cases[] = {
        {AdFormat::Banner, true, "b"},        {AdFormat::MRec, true, "b"},
        {AdFormat::Interstitial, true, "i"},  {AdFormat::Rewarded, true, "r"},
        {AdFormat::AppOpen, true, "a"},       {AdFormat::AppOpen, false, ""},
        {AdFormat::NativeAd, true, "n"},      {AdFormat::CollapsibleBanner, true, "c"},
        {static_cast<AdFormat>(42), true, ""}};
    for (const auto& c : cases) {
        auto unit = MonetizationPrefs::GetTestAdUnitId(c.format, config, c.appOpenThroughAdNetwork);
        // An absent unit is folded into "", so the table can write "none" as a plain text.
        EXPECT_EQ(unit.value_or(""), c.unit) << static_cast<int>(c.format);
    }
}

}  // namespace
