// Scenes are built by registered builder functions, listed in build order. Loading replaces
// every object that is not DontDestroyOnLoad, at the end of the current frame. Scene-loaded
// listeners end with their owner component or with the Subscription that holds them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Subscription.h"

class Component;

struct Scene {
    std::string name;
    int buildIndex = -1;
    int handle = 0;
    bool IsValid() const { return buildIndex >= 0; }
};

// A scene load in progress. `progress` rises to 0.9 while loading and holds there until
// `allowSceneActivation` is true; then the scene switches, progress becomes 1 and isDone true.
struct AsyncOperation {
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
    std::function<void()> completed;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    // Appends a scene to the build list (a name already listed takes the new builder in its
    // place); returns its build index.
    static int AddToBuild(std::string name, Builder builder);
    static void ClearBuildList();
    static int sceneCountInBuildSettings();
    static std::string NameOfBuildIndex(int index);

    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static Scene GetActiveScene();

    // `listener` is called after every scene load, with the new scene, until `owner` or its
    // object is destroyed.
    static void OnSceneLoaded(Component* owner, std::function<void(const Scene&)> listener);
    // The same for as long as the returned value lives (a member ends with its object).
    [[nodiscard]] static Subscription SubscribeSceneLoaded(
        std::function<void(const Scene&)> listener);

    // How many frames an asynchronous load takes before it reaches 0.9.
    static inline int asyncLoadFrames = 12;
};
