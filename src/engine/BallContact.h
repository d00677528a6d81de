// Ball contact: the ball meeting the bat, the pads, the stumps or the boards. Not in the game
// yet.
#pragma once

#include <string>

class GameEngine;

// Cleared by every per-ball reset.
struct ContactState {
    bool batContactMade = false;
    bool padBallSwapDone = false;

    bool operator==(const ContactState&) const = default;
};

// Set up afresh for each delivery by BowlNextBall, kept through its replay.
struct ContactRecord {
    std::string contactKind;
    float contactZ = 0.0f;

    bool operator==(const ContactRecord&) const = default;
};

class BallContact {
public:
    explicit BallContact(GameEngine& engine) : engine(engine) {}

    ContactState state;
    ContactRecord record;
    int ballLayerMask = 0;

    static constexpr float creaseLineZ = 8.73f;

private:
    [[maybe_unused]] GameEngine& engine;
};
