// Ball contact: the ball meeting the bat, the pads, the stumps or the boards. The flight's ray
// cast hands over what the ball meets; what follows the contact is not in the game yet, so
// only the first object met is noted.
#pragma once

#include <string>

class GameEngine;
class GameObject;

// Cleared by every per-ball reset.
struct ContactState {
    bool batContactMade = false;
    bool padBallSwapDone = false;
    std::string firstMet;  // name of the first object the ball met this ball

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

    void OnBallContact(GameObject* met);

    ContactState state;
    ContactRecord record;
    // The ray cast meets everything but the ball's own layer.
    static constexpr int ballLayer = 8;
    int ballLayerMask = ~(1 << ballLayer);

    static constexpr float creaseLineZ = 8.73f;

private:
    [[maybe_unused]] GameEngine& engine;
};
