// The developers' ad tools: the hidden verbose-log switch, the ad test screen's rewarded
// counter, and the release build's refusal of test mode and developer ids.
#include <string>

#include "AdsFixture.h"
#include "platform/app/MobileBridge.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/ui/Text.h"
#include "services/MonetizationDebugger.h"
#include "services/MonetizationPrefs.h"
#include "services/TestAds.h"

namespace {

// Exercises the developers' tools in both kinds of build: the tap-activated log switch, the ad
// test screen with its reward counter, and the configuration step that strips developer values.
// The first two tests depend on Application::isDevelopmentBuild and either expect a refusal or
// skip themselves when it is false. The configuration tests need no running game and work on an
// AdsConfig directly.
TEST_F(AdsTest, FiveTapsInTheFirstTenSecondsSwitchTheLogsOnOnce) {
    MonetizationDebugger* debugger = MonetizationDebugger::Create();
    if (!Application::isDevelopmentBuild) {
        EXPECT_EQ(debugger, nullptr) << "refused in a release build";
        return;
    }
    ASSERT_NE(debugger, nullptr);
    // The Ref turns false once the object is destroyed, which the raw pointer could not tell, so
    // it is what the check after 10 seconds reads.
    Ref<MonetizationDebugger> ref(debugger);
    Frames(1);
    for (int i = 0; i < 4; ++i)
        debugger->Tap();
    EXPECT_FALSE(MonetizationPrefs::AreLogsEnabled());
    debugger->Tap();
    EXPECT_TRUE(MonetizationPrefs::AreLogsEnabled());
    // The count is taken after the fifth tap, so a toast from switching the logs on is already in
    // it and only a further one would fail the check.
    const size_t toasts = MobileBridge::ToastLog().size();
    debugger->Tap();
    EXPECT_EQ(MobileBridge::ToastLog().size(), toasts) << "a sixth tap does nothing more";
    // 602 frames are just over 10 s, enough for the debugger to remove itself.
    Frames(60 * 10 + 2);
    EXPECT_FALSE(ref) << "gone after 10 seconds";
    EXPECT_EQ(GameObject::Find("MonetizationDebugger"), nullptr);
}

TEST_F(AdsTest, TheTestScreensRewardedButtonCountsEachRewardOnce) {
    if (!Application::isDevelopmentBuild) GTEST_SKIP() << "the test screen is a development tool";
    MakeManager();
    auto* screen = GameObject::Create("TestAds")->AddComponent<TestAds>();
    screen->RewardCounter = GameObject::Create("Counter")->AddComponent<Text>();
    screen->ShowRewarded();  // no network up yet: no ad, nothing counted
    Frames(5);
    EXPECT_EQ(screen->rewardCount, 0);

    StartAds();
    Frames(60 * 4);
    screen->ShowRewarded();
    ASSERT_TRUE(Settle([&] { return Showing() != nullptr; }));
    PressClose();
    // The count is awaited after the close because the reward arrives some frames later; the five
    // frames that follow would expose a second count for the same ad.
    ASSERT_TRUE(Settle([&] { return screen->rewardCount == 1; }));
    Frames(5);
    EXPECT_EQ(screen->rewardCount, 1);
    EXPECT_EQ(screen->RewardCounter->text, "Reward Count : 1");
}

TEST(AdsConfigRelease, AReleaseBuildDropsTestModeAndTheDevelopersIds) {
    AdsConfig config;
    config.TestAds = true;
    config.consentTestDeviceHashedId = "HASHED";
    config.mediationSdkKey = "KEY";
    // This value is the control: it shows that only the developer values are emptied, not the
    // whole configuration.
    config.MaxRewarded = "unit";
    LogCapture log;
    config.DropDeveloperValues();
    EXPECT_FALSE(config.TestAds);
    EXPECT_TRUE(config.consentTestDeviceHashedId.empty());
    EXPECT_TRUE(config.mediationSdkKey.empty());
    EXPECT_EQ(config.MaxRewarded, "unit") << "real units stay";
    EXPECT_TRUE(log.Contains("refused in a release build"));
}

TEST(AdsConfigRelease, TheShippedConfigurationHoldsNoDeveloperIds) {
    const AdsConfig config = AdsConfig::Load();
    EXPECT_FALSE(config.TestAds);
    EXPECT_TRUE(config.consentTestDeviceHashedId.empty());
    EXPECT_TRUE(config.mediationSdkKey.empty());
}

}  // namespace
