// The loading routine: wait, load in the background with activation held, fill the bar.
#include "frontend/SceneLoadingPanel.h"

#include <algorithm>
#include <memory>

#include "frontend/HomePanel.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Image.h"

float SceneLoadingPanel::BarFill(float progress) {
    return std::clamp(progress / loadedProgress, 0.0f, 1.0f);
}

bool SceneLoadingPanel::IsInBuild(std::string_view sceneName) {
    for (int i = 0; i < SceneManager::sceneCountInBuildSettings(); ++i)
        if (SceneManager::NameOfBuildIndex(i) == sceneName) return true;
    return false;
}

void SceneLoadingPanel::ShowSceneLoading(std::string_view sceneName) {
    if (!IsInBuild(sceneName)) {
        // Showing the loading screen forever would strand the player: go back to the menu.
        Debug::LogError("SceneLoadingPanel: no scene \"" + std::string(sceneName) +
                        "\" in the build; back to the home menu");
        if (Panel) Panel->SetActive(false);
        if (HomePanel* home = HomePanel::Instance()) home->ShowPanel();
        return;
    }
    if (loading) return;  // a second tap must not start a second load
    loading = true;
    if (Panel) Panel->SetActive(true);
    StartCoroutine(LoadScene(std::string(sceneName)));
}

Routine SceneLoadingPanel::LoadScene(std::string sceneName) {
    if (loadingBar) loadingBar->SetFillAmount(0.0f);
    co_await WaitForSeconds(startDelay);
    std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(sceneName);
    if (!load) co_return;
    load->allowSceneActivation = false;
    while (!load->isDone) {
        if (loadingBar) loadingBar->SetFillAmount(BarFill(load->progress));
        if (load->progress >= loadedProgress) load->allowSceneActivation = true;
        co_await NextFrame();
    }
}
