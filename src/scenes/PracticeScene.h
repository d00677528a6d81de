// The practice scene "Tutorial": the ground, the batsman, the bowler and the bowler-end fielder,
// the ball and the marks of its path, the practice canvas and the practice flow, wired into the
// practice engine's scene fields. The match scene's level design ("Level/GameScene") gives the
// marks; "Level/PracticeScene" changes what practice does differently and sets the bowler.
#pragma once

#include <string>

class TutorialManager;

// What the practice level file sets.
struct PracticeSetUp {
    std::string bowlerType = "fast";
    std::string batsmanHand = "right";
    std::string bowlerHand = "left";
    std::string bowlerSide = "right";
    int perfectHalfWidth = 6;  // the timing meter's perfect band, either side of 0
};

class PracticeScene {
public:
    static constexpr const char* sceneName = "Tutorial";

    // Builds the scene into the active scene and returns its engine.
    static TutorialManager* Build();
    // Adds "Tutorial" to the build list; returns its build index.
    static int Register();
    static PracticeSetUp ReadSetUp(const std::string& text);
};
