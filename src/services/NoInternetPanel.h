// The no-internet popup's own component, on the root of the "Prefabs/InternetPanel" template.
// While it exists the game is paused and muted and the banners are away; when it goes the
// time scale and the audio pause it found come back (not 1 and not off: a paused match stays
// paused). Its retry closes it when the network is back, else says so (English systems) or
// opens the Wi-Fi settings.
#pragma once

#include "platform/core/Component.h"
#include "services/TimeFreeze.h"

class NoInternetPanel : public Component {
public:
    static constexpr const char* templatePath = "Prefabs/InternetPanel";
    static constexpr const char* retryButtonName = "RetryButton";

    // Registers the template once (a popup card in the menu look with a RETRY button).
    static void RegisterTemplate();

    bool PauseTimeScale = true;
    bool MuteAudioListner = true;

    void Awake() override;
    void OnDestroy() override;
    void Panel_RetryBtn();

private:
    TimeFreeze freeze;
    bool savedAudioPause = false;
    bool paused = false;
};
