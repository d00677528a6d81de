// The plain loader's bar.
#include "frontend/SplashLoadingDummy.h"

#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

// Waits for the timed bar to end and only then starts the scene load, so the bar shows elapsed
// time and not load progress.
void SplashLoadingDummy::OnPolicyAccepted() {
    StartCoroutine(FillLoadingBar());
}

Routine SplashLoadingDummy::FillLoadingBar() {
    co_await StartCoroutine(FillTimedBar(LoadingBar, LoadingDuration));
    SceneManager::LoadScene(SceneToLoadIndex);
}
