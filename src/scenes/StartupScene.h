// The start-up scene "Initialize": the game's persistent sound player and ad manager, the stadium
// background and title, the first-run profile card (welcome text, name field, country list,
// balances, save button) and the loading bar, wired into the scene's InitializeGame component.
#pragma once

class InitializeGame;

class StartupScene {
public:
    static constexpr const char* sceneName = "Initialize";

    // Builds the scene into the active scene and returns its component.
    static InitializeGame* Build();
    // Adds the scene to the build list; returns its build index.
    static int Register();
};
