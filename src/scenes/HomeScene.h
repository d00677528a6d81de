// The home scene "Home": the home menu over the stadium background, the match set-up screens,
// career statistics, the scene loading screen and the scene's managers (back key, team loads,
// the ad overlay).
#pragma once

class HomePanel;

class HomeScene {
public:
    static constexpr const char* sceneName = "Home";

    // Builds the scene into the active scene and returns its menu.
    static HomePanel* Build();
    // Adds the scene to the build list; returns its build index.
    static int Register();
};
