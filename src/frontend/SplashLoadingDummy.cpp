// The plain loader's bar.
#include "frontend/SplashLoadingDummy.h"

#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

void SplashLoadingDummy::OnPolicyAccepted() {
    StartCoroutine(FillLoadingBar());
}

Routine SplashLoadingDummy::FillLoadingBar() {
    timer = LoadingTimer{LoadingDuration};
    while (true) {
        const float fill = timer.Step(Time::deltaTime);
        if (LoadingBar) LoadingBar->SetFillAmount(fill);
        if (timer.done()) break;
        co_await NextFrame();
    }
    SceneManager::LoadScene(SceneToLoadIndex);
}
