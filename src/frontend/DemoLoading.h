// The full loader behind the splash: remote-configuration defaults, 60 frames per second, the
// forced-update check against the remote settings, the notification permission, the timed
// loading bar, an app-open ad, then the next scene by build index.
#pragma once

#include <string>

#include "frontend/SplashCallback.h"

class GameObject;
class Image;

class DemoLoading : public SplashCallback {
public:
    Ref<Image> LoadingBar;
    float LoadingDuration = 7.0f;
    int SceneToLoadIndex = 1;
    bool proceedAfterLoading = true;
    Ref<GameObject> UpdateGamePanel;
    std::string GameLink;

    static constexpr float nextSceneDelay = 0.25f;
    static constexpr int notificationSystemLevel = 33;

    void Start() override;
    void OnDisable() override;
    void OnPolicyAccepted() override;
    void OnRemoteConfigUpdated();
    void OpenGameLink();
    void LoadNextScene();
    void RequestNotificationPermission();

    bool barFinished() const { return timer.done(); }

private:
    Routine FillLoadingBar();
    int configListener = 0;
    bool filling = false;
};
