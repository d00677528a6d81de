// The match scene "Game": the ground, both sides and the umpires, the ball, every mark and
// camera the match engine works with, the match canvas and the scene's managers, wired into
// the engine's scene fields. Level-design numbers come from GameSceneLayout.
#pragma once

class GameEngine;

struct GameSceneOptions {
    // The match controller starts a match on its own; engine tests and demos drive the
    // engine themselves.
    bool withMatchController = true;
};

class GameScene {
public:
    static constexpr const char* sceneName = "Game";

    // Builds the scene into the active scene and returns its engine.
    static GameEngine* Build(const GameSceneOptions& options = {});
    // Adds "Game" to the build list; returns its build index.
    static int Register(GameSceneOptions options = {});
};
