// Decides when the no-internet popup shows and goes: on demand only, from the connectivity
// watcher, or at each scene change. At most one popup, which survives scene changes; none
// while ads are removed or the remote settings switch it off.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Subscription.h"

enum class InternetPopupVisibility { OnDemand = 0, OnUpdateLoop = 1, OnSceneChange = 2 };

class NoInternetScreenManager : public Component {
public:
    InternetPopupVisibility Visibility = InternetPopupVisibility::OnSceneChange;
    std::string resourcePath = "Prefabs/InternetPanel";
    Ref<GameObject> popupInstance;

    // Once, from the ad manager's Initialize.
    void Initialize();
    // true removes the popup, false shows it.
    void Hide(bool hide);

    void OnEnable() override;
    void OnDisable() override;

private:
    Subscription sceneChanges;
};
