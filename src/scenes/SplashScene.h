// The first scene "Splash": the game's title, the privacy-policy consent gate (its panel made
// from the "Prefabs/PolicyPanel (Landscape)" template), then the loader's bar, the update prompt
// and the hand-over to the start-up scene.
#pragma once

class SplashManager;

class SplashScene {
public:
    static constexpr const char* sceneName = "Splash";

    static SplashManager* Build(int nextSceneIndex);
    // Adds the scene to the build list, to hand over to build index `nextSceneIndex`.
    static int Register(int nextSceneIndex);
};
