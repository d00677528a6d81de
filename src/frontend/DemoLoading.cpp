// The loader's steps; the remote update event arrives on the main thread.
#include "frontend/DemoLoading.h"

#include "frontend/AppVersion.h"
#include "platform/app/MobileBridge.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "services/QVAdManager.h"
#include "services/RemoteConfig.h"

// Runs the loading screen up to the next scene. Two paths work side by side: accepting the policy
// starts the loading bar, and the remote settings event decides whether the game may go on or must
// show the update prompt. They meet in proceedAfterLoading, which the bar's coroutine reads when
// the bar is full.
void DemoLoading::Start() {
    Time::targetFrameRate = 60;
    QVAdManager* ads = QVAdManager::Instance();
    if (!ads) return;
    RemoteConfig& remote = ads->Remote();
    // Sample values that nothing reads back; they show the defaults path works.
    remote.SetRemoteDefault("floatvalue", 0.99f);
    remote.SetRemoteDefault("intvalue", 25);
    remote.SetRemoteDefault("booleanvalue", true);
    remote.SetRemoteDefault("stringvalue", std::string("string value specidied"));
    configListener = remote.AddConfigUpdatedListener(this, [this] { OnRemoteConfigUpdated(); });
}

void DemoLoading::OnDisable() {
    if (QVAdManager* ads = QVAdManager::Instance(); ads && configListener)
        ads->Remote().RemoveConfigUpdatedListener(configListener);
    // Zero stands for no listener, so a second disable removes nothing.
    configListener = 0;
}

void DemoLoading::OnPolicyAccepted() {
    // The flag is not cleared again here, so a repeated acceptance cannot start a second bar and
    // load the scene twice.
    if (filling) return;
    filling = true;
    StartCoroutine(FillLoadingBar());
}

void DemoLoading::OnRemoteConfigUpdated() {
    const AdsRemoteSettings settings = QVAdManager::RemoteSettings();
    // Both conditions are needed. With the setting on, remote "1.3" against a running "1.2.9"
    // holds the game at the prompt, while an equal or unreadable version lets it go on.
    if (settings.UpdateFromUser && AppVersion::IsNewer(settings.AppVersion, Application::version)) {
        proceedAfterLoading = false;
        if (UpdateGamePanel) UpdateGamePanel->SetActive(true);
        return;
    }
    proceedAfterLoading = true;
    RequestNotificationPermission();
}

void DemoLoading::OpenGameLink() {
    Application::OpenURL(GameLink);
}

void DemoLoading::LoadNextScene() {
    SceneManager::LoadScene(SceneToLoadIndex);
}

void DemoLoading::RequestNotificationPermission() {
    // Android has asked for notifications at run time only since version 13; below that there is
    // nothing to request.
    if (MobileBridge::systemVersion() < notificationSystemLevel) {
        Debug::Log("Notification permission not required on Android versions < 13");
        return;
    }
    if (MobileBridge::HasNotificationPermission()) {
        Debug::Log("Notification permission already granted.");
        return;
    }
    // The answer is only logged; loading neither waits for it nor depends on it.
    MobileBridge::RequestNotificationPermission([](NotificationPermission answer) {
        const std::string name = "android.permission.POST_NOTIFICATIONS";
        switch (answer) {
            case NotificationPermission::Granted:
                Debug::Log(name + " Permission Granted");
                break;
            case NotificationPermission::Denied:
                Debug::Log(name + " Permission Denied");
                break;
            case NotificationPermission::DeniedForGood:
                Debug::Log(name + " Permission Denied and Don't Ask Again");
                break;
        }
    });
}

Routine DemoLoading::FillLoadingBar() {
    // The flag is read after the bar has filled, so a settings event that arrives during the fill
    // still counts.
    co_await StartCoroutine(FillTimedBar(LoadingBar, LoadingDuration));
    if (!proceedAfterLoading) co_return;  // the update prompt stays
    if (QVAdManager* ads = QVAdManager::Instance()) ads->ShowAppOpen();
    // The scene change follows after this fixed delay, whether or not there was an ad manager to
    // show an ad.
    co_await WaitForSeconds(nextSceneDelay);
    LoadNextScene();
}
