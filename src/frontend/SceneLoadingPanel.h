// The switch between the scenes the game loads by name ("Home", "Game", "Tutorial"), behind a
// loading screen whose bar stays empty for a moment, then follows the load. The scene switch
// removes the panel; a name that is not in the build is reported and the player is taken home.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "state/Singleton.h"

class GameObject;
class Image;

class SceneLoadingPanel : public Singleton<SceneLoadingPanel> {
public:
    Ref<GameObject> Panel;
    Ref<Image> loadingBar;

    static constexpr float startDelay = 1.5f;  // scaled seconds before the load starts
    // The scene manager's progress stops here until activation is allowed.
    static constexpr float loadedProgress = 0.9f;

    // The bar's fill for a load progress: progress / 0.9, clamped to 0..1.
    static float BarFill(float progress);
    static bool IsInBuild(std::string_view sceneName);

    void ShowSceneLoading(std::string_view sceneName);
    bool isLoading() const { return loading; }

private:
    Routine LoadScene(std::string sceneName);
    bool loading = false;
};
