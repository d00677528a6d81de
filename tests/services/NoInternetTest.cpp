// The no-internet popup: driven by the connectivity watcher or by scene changes, never while
// ads are removed or the remote settings switch it off; it pauses and mutes and gives back the
// scale and audio pause it found; its retry closes it, says so, or opens the Wi-Fi settings.
#include <cstdlib>
#include <optional>
#include <string>

#include "AdsFixture.h"
#include "platform/app/MobileBridge.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "services/NoInternetPanel.h"
#include "services/NoInternetScreenManager.h"

namespace {

// Checks when the no-internet popup appears and disappears, and what it does to the time scale,
// the audio pause and the banner. Start builds a manager with a chosen popup mode and initialises
// it; the tests then flip Application::offline and let frames pass, load a scene, or call
// ShowInternetPanel directly. Popup looks up the live instance through the manager, so a null
// result means that no popup is up.
class NoInternet : public AdsTest {
protected:
    // The environment variable and the audio pause belong to the whole process, so they are put
    // back here or they would carry over into the next test.
    void TearDown() override {
        unsetenv("CRICKET_LANGUAGE");
        AudioListener::pause = false;
        AdsTest::TearDown();
    }
    // The mode and the popup switch are written into the configuration while the manager is being
    // made, before Initialize runs.
    void Start(const char* mode, bool showPopup = true) {
        MakeManager({}, [&](AdsConfig& c) {
            c.internetPopup = mode;
            c.DefaultAdsSettings.ShowInternetPopup = showPopup;
        });
        ads->Initialize();
    }
    NoInternetPanel* Popup() {
        GameObject* popup = ads->InternetPanel()->popupInstance.get();
        return popup ? popup->GetComponent<NoInternetPanel>() : nullptr;
    }
};

TEST_F(NoInternet, GoingOfflineShowsThePopupAndComingBackRemovesItGivingBackWhatItFound) {
    Start("OnUpdateLoop");
    Time::timeScale = 0.5f;
    Frames(200);  // past the watcher's first test, online: nothing
    ASSERT_EQ(Popup(), nullptr);
    Application::offline = true;
    // 125 frames are 2.08 s, just over one polling interval. At scale 0.5 only about 2.7 s of
    // scaled time have passed since the start, so the popup can be up by now only if the watcher
    // counts unscaled time.
    Frames(125);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(AudioListener::pause);
    Application::offline = false;
    // The popup holds the time scale at 0 here, so a watcher on scaled time would never notice
    // that the connection is back.
    Frames(125);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Time::timeScale, 0.5f) << "the saved scale, not 1";
    EXPECT_FALSE(AudioListener::pause) << "un-muted";
}

TEST_F(NoInternet, APopupOverAPausedGameLeavesItPausedAndMuted) {
    Start("OnUpdateLoop");
    Time::timeScale = 0.0f;  // the pause menu
    AudioListener::pause = true;
    ads->ShowInternetPanel(true);
    ASSERT_NE(Popup(), nullptr);
    ads->ShowInternetPanel(false);
    Frames(1);
    // The popup found scale 0 and paused audio, so giving back what it found must not start the
    // game behind the pause menu.
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(AudioListener::pause);
}

TEST_F(NoInternet, AnAdClosedUnderThePopupLeavesTheBannerAwayUntilThePopupGoes) {
    StartAds();
    ads->ShowBanner();
    auto& network = ads->AdNetwork().service();
    ASSERT_TRUE(Settle([&] { return network.IsViewVisible(AdFormat::Banner); }));
    Frames(60 * 4);
    std::optional<AdResult> closed;
    ASSERT_TRUE(ads->ShowRewarded(
        nullptr, [] {}, [&](AdResult r) { closed = r; }));
    ASSERT_TRUE(Settle([&] { return Showing() != nullptr; }));
    ads->ShowInternetPanel(true);
    ASSERT_NE(Popup(), nullptr);
    PressClose();
    ASSERT_TRUE(Settle([&] { return closed.has_value(); }));
    // Closing a full-screen ad normally brings the banner back, but the popup is still up and has
    // to hold it away. The banner stays wanted and returns when the popup goes, with no new
    // ShowBanner call.
    EXPECT_FALSE(network.IsViewVisible(AdFormat::Banner)) << "nothing over the popup";
    ads->ShowInternetPanel(false);
    Frames(1);
    EXPECT_TRUE(network.IsViewVisible(AdFormat::Banner));
    EXPECT_TRUE(ads->BannerStatus());
}

struct NeverCase {
    const char* name;
    bool adsRemoved;
    bool showPopup;
};

class NeverShown : public NoInternet, public ::testing::WithParamInterface<NeverCase> {};

TEST_P(NeverShown, ThePopupNeverShowsWhenSwitchedOff) {
    if (GetParam().adsRemoved) Prefs::SetInt("RemoveAds", 1);
    Start("OnUpdateLoop", GetParam().showPopup);
    Application::offline = true;
    // Five seconds offline take in the first poll at 3 s, so the watcher has had its chance; the
    // direct call after it must be refused as well.
    Frames(60 * 5);
    ads->ShowInternetPanel(true);
    EXPECT_EQ(Popup(), nullptr);
    // A refused popup must not have frozen the game on its way out.
    EXPECT_EQ(Time::timeScale, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Switches, NeverShown,
                         ::testing::Values(NeverCase{"AdsRemoved", true, true},
                                           NeverCase{"RemoteSettingOff", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NoInternet, WithSceneChangesOnlyALoadedSceneLooksAtTheNetwork) {
    SceneManager::AddToBuild("First", [] {});
    SceneManager::AddToBuild("Second", [] {});
    SceneManager::LoadScene("First");
    Frames(1);
    Start("OnSceneChange");
    Application::offline = true;
    // In the polling mode, five seconds offline would have been enough to show the popup.
    Frames(60 * 5);
    EXPECT_EQ(Popup(), nullptr) << "not in the middle of a scene";
    SceneManager::LoadScene("Second");
    Frames(2);
    ASSERT_NE(Popup(), nullptr);
    Application::offline = false;
    SceneManager::LoadScene("First");
    Frames(2);
    EXPECT_EQ(Popup(), nullptr);
}

// One press of the retry button: the connection and language it meets, and which of the three
// answers is expected.
struct RetryCase {
    const char* name;
    bool online;
    const char* language;
    bool toast;
    bool wifi;
    bool closes;
};

class Retry : public NoInternet, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(Retry, TheRetryButtonClosesSaysSoOrOpensTheWifiSettings) {
    const RetryCase& c = GetParam();
    // The language is set before the manager is made, so whatever reads it from then on sees this
    // value.
    setenv("CRICKET_LANGUAGE", c.language, 1);
    Start("OnDemand");
    Application::offline = true;
    ads->ShowInternetPanel(true);
    ASSERT_NE(Popup(), nullptr);
    // The popup was opened offline; the connection state that the press will meet is set only now.
    Application::offline = !c.online;
    // Both logs are compared with their size before the press, so entries from earlier do not
    // count.
    const size_t toasts = MobileBridge::ToastLog().size();
    const int wifi = MobileBridge::wifiSettingsRequests();
    Transform* button =
        Popup()->transform->Find(std::string("InternetCard/") + NoInternetPanel::retryButtonName);
    ASSERT_NE(button, nullptr);
    // Invoking onClick runs the button's listeners directly, without any pointer input.
    button->gameObject->GetComponent<Button>()->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(MobileBridge::ToastLog().size() > toasts, c.toast);
    if (c.toast) {
        EXPECT_EQ(MobileBridge::ToastLog().back(), "No Internet Connection!");
    }
    EXPECT_EQ(MobileBridge::wifiSettingsRequests() > wifi, c.wifi);
    EXPECT_EQ(Popup() == nullptr, c.closes);
}

// Back online, the popup closes without a message. Offline, it stays up in both languages: English
// gives the toast and German opens the Wi-Fi settings.
INSTANTIATE_TEST_SUITE_P(
    Answers, Retry,
    ::testing::Values(RetryCase{"BackOnline", true, "en", false, false, true},
                      RetryCase{"OfflineEnglish", false, "en", true, false, false},
                      RetryCase{"OfflineGerman", false, "de", false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
