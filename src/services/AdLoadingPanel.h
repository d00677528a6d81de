// The overlays around an ad: the interstitial overlay holds the game frozen for a short wait
// and then lets the ad show; the MREC overlay shows the medium-rectangle ad with a filling
// countdown bar for a wait and then continues the caller's flow. Both count unscaled time, so
// they run while the game is frozen.
//
// One routine per kind: a call while that kind runs joins it (its callback runs at the same
// end) rather than starting a second. The interstitial overlay gives back the time scale it
// found, not 1, and does so before its callback shows the ad, so the ad's own freeze nests
// inside. When the panel is disabled or its scene goes, the scale comes back and the pending
// callbacks still run, so no flow waits for an overlay that never ends.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "services/TimeFreeze.h"
#include "state/Singleton.h"

class AdLoadingPanel : public Singleton<AdLoadingPanel> {
public:
    Ref<GameObject> MRECLoading;
    Ref<GameObject> INTERLoading;
    Ref<Image> loadingImage;

    // A panel with both overlays in the menu look, on its own canvas in the active scene.
    static AdLoadingPanel* Create();

    void ShowINTERLoadingAD(float seconds, std::function<void()> callback);
    void ShowMRECLoadingAD(float seconds, std::function<void()> callback);
    bool IsInterstitialOverlayRunning() const { return inter.running; }
    bool IsMrecOverlayRunning() const { return mrec.running; }

    void OnDisable() override;

private:
    struct Overlay {
        bool running = false;
        float waitTime = 0.0f;
        float elapsedTime = 0.0f;
        std::vector<std::function<void()>> callbacks;
        Coroutine routine;
    };
    Routine InterstitialRoutine();
    Routine MrecRoutine();
    void EndInterstitial();
    void EndMrec();
    static void RunAll(std::vector<std::function<void()>> callbacks);

    Overlay inter;
    Overlay mrec;
    TimeFreeze freeze;
};
