// The ad-loading overlays' routines and their default look.
#include "services/AdLoadingPanel.h"

#include <algorithm>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "scenes/MenuLook.h"
#include "services/QVAdManager.h"

namespace {

// Both overlays take the same path: a Show call queues the callback, marks the overlay as running
// and starts its routine, which adds up frame time until the wait is over and then calls the
// matching End method. OnDisable calls the End methods too, and their running check turns a second
// call into a no-op. The overlays keep separate state and may run side by side, but only the
// interstitial one touches the time scale.
constexpr int kSortingOrder = 800;  // over the game's canvases, under the ads themselves

Ui::Widget BuildOverlay(const Ui::Widget& canvas, const char* name, const char* caption, float y) {
    Ui::Widget root = Ui::Panel(canvas, name).Stretch().Color(HexColor(0x050b18, 0.78f));
    MenuLook::Caption(root, "Caption", caption, 30, Color::white(), {900, 60},
                      TextAnchor::MiddleCenter)
        .Pos(0, y);
    // Built hidden; the matching Show call activates the root and the End method hides it again.
    root.Active(false);
    return root;
}

}  // namespace

AdLoadingPanel* AdLoadingPanel::Create() {
    Ui::Widget canvas = MenuLook::MenuCanvas("AdLoadingCanvas");
    if (auto* c = canvas.Get<Canvas>()) c->sortingOrder = kSortingOrder;
    Ui::Widget inter = BuildOverlay(canvas, "INTERLoading", "LOADING AD...", 0);
    Ui::Widget mrec = BuildOverlay(canvas, "MRECLoading", "ADVERTISEMENT", 250);
    Ui::Widget track = Ui::Image(mrec, "LoadingBar", "UI/BarTrack")
                           .Anchor({0.5f, 0.0f})
                           .Size(840, 26)
                           .Pos(0, 40)
                           .RaycastTarget(false);
    Ui::Widget fill = Ui::Image(track, "Fill", "UI/BarFill")
                          .Size(832, 18)
                          .Fill(FillMethod::Horizontal, 0, 0.0f)
                          .RaycastTarget(false);
    auto* panel = canvas.gameObject()->AddComponent<AdLoadingPanel>();
    panel->INTERLoading = inter.gameObject();
    panel->MRECLoading = mrec.gameObject();
    panel->loadingImage = fill.Get<Image>();
    return panel;
}

// The list is taken by value, so a callback that calls a Show method adds to the member list and
// not to the one being walked here.
void AdLoadingPanel::RunAll(std::vector<std::function<void()>> callbacks) {
    for (auto& callback : callbacks)
        if (callback) callback();
}

// Only the call that starts the overlay sets the wait. With a 3 second overlay running, a call
// asking for 5 seconds still gets its callback when the 3 seconds are over.
void AdLoadingPanel::ShowINTERLoadingAD(float seconds, std::function<void()> callback) {
    inter.callbacks.push_back(std::move(callback));
    if (inter.running) return;
    inter.running = true;
    inter.waitTime = seconds;
    if (INTERLoading) INTERLoading->SetActive(true);
    inter.routine = StartCoroutine(InterstitialRoutine());
}

Routine AdLoadingPanel::InterstitialRoutine() {
    freeze.Freeze();
    inter.elapsedTime = 0.0f;
    while (inter.elapsedTime < inter.waitTime) {
        inter.elapsedTime += Time::unscaledDeltaTime;
        co_await NextFrame();
    }
    EndInterstitial();
}

// The running flag is cleared and the list emptied before any callback runs, so a callback that
// asks for the overlay again starts a new one instead of joining one that has just ended.
void AdLoadingPanel::EndInterstitial() {
    if (!inter.running) return;
    inter.running = false;
    if (INTERLoading) INTERLoading->SetActive(false);
    freeze.Release();
    RunAll(std::exchange(inter.callbacks, {}));
}

void AdLoadingPanel::ShowMRECLoadingAD(float seconds, std::function<void()> callback) {
    mrec.callbacks.push_back(std::move(callback));
    if (mrec.running) return;
    mrec.running = true;
    mrec.waitTime = seconds;
    if (MRECLoading) MRECLoading->SetActive(true);
    mrec.routine = StartCoroutine(MrecRoutine());
}

Routine AdLoadingPanel::MrecRoutine() {
    if (auto* ads = QVAdManager::Instance()) ads->ShowMREC();
    mrec.elapsedTime = 0.0f;
    if (loadingImage) loadingImage->SetFillAmount(0.0f);
    // With a wait of 4 seconds, half a second elapsed fills the bar to 0.125. The last frame
    // usually overshoots, hence the clamp to 1. A wait of zero skips the loop, so the division
    // never sees it.
    while (mrec.waitTime > mrec.elapsedTime) {
        mrec.elapsedTime += Time::unscaledDeltaTime;
        if (loadingImage)
            loadingImage->SetFillAmount(std::clamp(mrec.elapsedTime / mrec.waitTime, 0.0f, 1.0f));
        co_await NextFrame();
    }
    EndMrec();
}

// The ad and the overlay are put away before the callbacks run, so the caller's flow continues on
// a clear screen.
void AdLoadingPanel::EndMrec() {
    if (!mrec.running) return;
    mrec.running = false;
    if (auto* ads = QVAdManager::Instance()) ads->HideMREC();
    if (loadingImage) loadingImage->SetFillAmount(1.0f);
    if (MRECLoading) MRECLoading->SetActive(false);
    RunAll(std::exchange(mrec.callbacks, {}));
}

void AdLoadingPanel::OnDisable() {
    // Ends both overlays now: the routines die with the panel, their promises must not.
    StopAllCoroutines();
    EndInterstitial();
    EndMrec();
}
