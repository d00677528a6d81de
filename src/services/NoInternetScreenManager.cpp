// Showing and removing the no-internet popup.
#include "services/NoInternetScreenManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "services/MonetizationPrefs.h"
#include "services/NoInternetPanel.h"
#include "services/QVAdManager.h"

void NoInternetScreenManager::Initialize() {
    NoInternetPanel::RegisterTemplate();
    // The on-demand mode needs no hook, and with ads removed the popup would be refused anyway.
    // The scene-change mode is hooked in OnEnable.
    if (Visibility == InternetPopupVisibility::OnDemand || MonetizationPrefs::AreAdsRemoved())
        return;
    // The manager has a single callback slot, so this replaces whatever was set there. The online
    // state is passed straight on as Hide's argument: online removes the popup, offline shows it.
    if (Visibility == InternetPopupVisibility::OnUpdateLoop)
        if (QVAdManager* ads = QVAdManager::Instance())
            ads->SetInternetCallback([self = Ref<NoInternetScreenManager>(this)](bool online) {
                if (self) self->Hide(online);
            });
}

void NoInternetScreenManager::OnEnable() {
    if (Visibility != InternetPopupVisibility::OnSceneChange) return;
    sceneChanges = SceneManager::SubscribeSceneLoaded(
        [this](const Scene&) { Hide(MonetizationPrefs::IsInternetReachable()); });
}

void NoInternetScreenManager::OnDisable() {
    // The handler holds a bare this, so the subscription must end before the component goes.
    sceneChanges.Reset();
}

void NoInternetScreenManager::Hide(bool hide) {
    if (hide) {
        if (popupInstance) Object::Destroy(popupInstance.get());
        popupInstance = nullptr;
        return;
    }
    // These gates apply to showing only; removal above works whatever the settings say. A second
    // offline report finds the popup already there and adds none.
    if (MonetizationPrefs::AreAdsRemoved() || !QVAdManager::RemoteSettings().ShowInternetPopup ||
        popupInstance)
        return;
    NoInternetPanel::RegisterTemplate();
    // If nothing could be made, popupInstance stays empty and the next request tries again.
    if (GameObject* popup = Resources::Instantiate(resourcePath)) {
        Object::DontDestroyOnLoad(popup);
        popupInstance = popup;
    }
}
