// The ad-loading overlays: the time scale they give back, one routine per kind, the MREC bar
// on unscaled time, and pending callbacks when the panel goes early.
#include "services/AdLoadingPanel.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "support/RuntimeTest.h"

namespace {

class Overlay : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        panel = AdLoadingPanel::Create();
    }
    AdLoadingPanel* panel = nullptr;
};

class OverlayScale : public Overlay, public ::testing::WithParamInterface<float> {};

// A paused match (0), a rebowl offer's slow motion (0.3) and normal play (1) each come back as
// they were, not as 1.
TEST_P(OverlayScale, InterstitialOverlayFreezesThenGivesBackTheScaleItFound) {
    Time::timeScale = GetParam();
    float scaleInCallback = -1.0f;
    bool overlayOpenInCallback = true;
    panel->ShowINTERLoadingAD(2.0f, [&] {
        scaleInCallback = Time::timeScale;
        overlayOpenInCallback = panel->INTERLoading->activeSelf();
    });
    EXPECT_TRUE(panel->INTERLoading->activeSelf());
    Frames(60);
    EXPECT_EQ(Time::timeScale, 0.0f) << "frozen while the overlay waits";
    EXPECT_LT(scaleInCallback, 0.0f) << "not yet";
    Frames(70);
    EXPECT_EQ(Time::timeScale, GetParam());
    // The scale is back before the ad shows, so the ad's own freeze nests inside it.
    EXPECT_EQ(scaleInCallback, GetParam());
    EXPECT_FALSE(overlayOpenInCallback);
}

INSTANTIATE_TEST_SUITE_P(Scales, OverlayScale, ::testing::Values(0.0f, 0.3f, 1.0f));

TEST_F(Overlay, ASecondCallWhileOneRunsJoinsItAndEveryCallbackRunsOnce) {
    Time::timeScale = 0.3f;
    int first = 0, second = 0;
    panel->ShowINTERLoadingAD(2.0f, [&] { ++first; });
    Frames(30);
    panel->ShowINTERLoadingAD(2.0f, [&] { ++second; });
    Frames(100);  // past the first wait: both end together
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Time::timeScale, 0.3f) << "a second freeze must not save the frozen 0";
    Frames(100);
    EXPECT_EQ(first + second, 2);
}

TEST_F(Overlay, AZeroWaitRunsTheCallbackWithinTheCall) {
    bool ran = false;
    panel->ShowINTERLoadingAD(0.0f, [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(panel->INTERLoading->activeSelf());
}

TEST_F(Overlay, MrecBarFillsOnUnscaledTimeWhileTheGameIsFrozen) {
    Time::timeScale = 0.0f;
    bool done = false;
    panel->ShowMRECLoadingAD(4.0f, [&] { done = true; });
    EXPECT_TRUE(panel->MRECLoading->activeSelf());
    Frames(120);
    EXPECT_NEAR(panel->loadingImage->fillAmount(), 0.5f, 0.02f);
    EXPECT_FALSE(done);
    Frames(125);
    EXPECT_TRUE(done);
    EXPECT_EQ(panel->loadingImage->fillAmount(), 1.0f);
    EXPECT_FALSE(panel->MRECLoading->activeSelf());
    EXPECT_EQ(Time::timeScale, 0.0f) << "the MREC overlay leaves the scale alone";
}

TEST_F(Overlay, ASceneChangeMidWaitRestoresTheScaleAndRunsThePendingCallbacks) {
    SceneManager::AddToBuild("First", [] {});
    SceneManager::AddToBuild("Second", [] {});
    SceneManager::LoadScene("First");
    Frames(1);
    panel = AdLoadingPanel::Create();
    Time::timeScale = 0.3f;
    int inter = 0, mrec = 0;
    panel->ShowINTERLoadingAD(2.0f, [&] { ++inter; });
    panel->ShowMRECLoadingAD(4.0f, [&] { ++mrec; });
    Frames(10);
    SceneManager::LoadScene("Second");
    Frames(2);
    EXPECT_EQ(AdLoadingPanel::Instance(), nullptr);
    EXPECT_EQ(inter, 1);
    EXPECT_EQ(mrec, 1);
    EXPECT_EQ(Time::timeScale, 0.3f);
}

TEST_F(Overlay, DisablingThePanelEndsItsOverlaysTheSameWay) {
    bool ran = false;
    panel->ShowINTERLoadingAD(2.0f, [&] { ran = true; });
    EXPECT_EQ(Time::timeScale, 0.0f);
    panel->gameObject->SetActive(false);
    EXPECT_TRUE(ran);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(panel->IsInterstitialOverlayRunning());
}

}  // namespace
