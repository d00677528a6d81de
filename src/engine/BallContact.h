// Ball contact: what the ball meeting an object means. The flight's ray cast hands over the
// object met: the bat sends the ball into the field, the striker's stumps bowl him, the pads
// turn the ball back with a leg-before appeal, the struck ball breaks the bowler's stumps or
// reaches the boards. What happened is recorded so the replay meets the same thing.
#pragma once

#include <array>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

class Animation;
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
    std::string contactKind;  // "connected", "onPads", "bowled"
    float contactZ = 0.0f;
    Vector3 contactPosition;
    float contactSpinRate = 0.0f;
    Ref<GameObject> padCollider;
    float padDeflectionAngle = 0.0f;

    bool operator==(const ContactRecord&) const = default;
};

class BallContact {
public:
    explicit BallContact(GameEngine& engine) : engine(engine) {}

    void OnBallContact(GameObject* met);
    void PlayStumpsBroken(Animation* stumps, float x);
    void TweenCameraAfterBowled();
    void SendKeeperToCollect();
    void ComputeFielderDistances();
    void ComputeFielderAngles();
    // The computer's striker loses confidence when beaten or struck on the pads.
    void ReducePlayerStat();

    // The broken-stumps clip for a ball hitting the stumps at `x` (x < 0 is the off stump of
    // the model whatever the batsman's hand).
    static std::string StumpsClipFor(const std::string& bowlerType, float x);

    ContactState state;
    ContactRecord record;
    bool lbwGivenOut = false;
    // Per field fielder, from the struck point: ground distance and heading.
    std::array<float, 9> fielderDistances{};
    std::array<float, 9> fielderBearings{};

    // The ray cast meets everything but the ball's own layer.
    static constexpr int ballLayer = 8;
    int ballLayerMask = ~(1 << ballLayer);

    static constexpr float creaseLineZ = 8.73f;
    // Leg before: an appeal below 0.7 with the line at the stumps within 0.2 of the middle;
    // out below 0.6, within 0.12, having pitched in line.
    static constexpr float appealHeight = 0.7f;
    static constexpr float appealLine = 0.2f;
    static constexpr float outHeight = 0.6f;
    static constexpr float outLine = 0.12f;
    static constexpr float edgeToKeeperReach = 13.5f;

private:
    void BatContact(GameObject* met);
    void Bowled();
    void PadContact(GameObject* met);
    void HideMarker();

    GameEngine& engine;
};
