// The home scene "Home". Until the home menu exists it shows the game's title over the stadium
// background, so the start-up flow has a real scene to load.
#pragma once

class HomeScene {
public:
    static constexpr const char* sceneName = "Home";

    // Builds the scene into the active scene.
    static void Build();
    // Adds the scene to the build list; returns its build index.
    static int Register();
};
