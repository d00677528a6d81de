// Fielding: choosing the fielders for a struck ball, the chase, catches and dives, the pick-up,
// the throw and the boundary collection.
//
//   FieldingChoice.cpp    who fields a struck ball (catch or chase) and the shared geometry
//   FieldingCatches.cpp   the per-frame fielder loop, the catching states, the celebrations
//   FieldingGround.cpp    chase, dive, pick-up, throw, the boundary collector, the thrown ball
//   FieldingEnd.cpp       a ball no one reaches
#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"

class Animation;
class GameEngine;
class GameObject;

// Cleared by every per-ball reset (the reset then sets the run speed and the throw target).
struct FieldingState {
    std::string fieldingResult;
    bool ballFielded = false;
    bool ballThrown = false;
    float throwTimer = 0.0f;
    float throwDistance = 0.0f;
    Ref<GameObject> throwTarget;  // the keeper unless a run out is on at the bowler's end
    float collectDistance = 1000.0f;
    float catchSpotMargin = 1.0f;
    std::string boundaryFielderClip;
    int boundaryFielderIndex = -1;
    bool fielder10Active = false;
    bool fielder10HasBall = false;
    float fielder10RunSpeed = 5.5f;
    // The engaged fielders: slots in ascending order and, entry by entry, their states. Only
    // Fielding changes the two, always together (SetEngaged, ClearEngaged, Engage).
    std::vector<int> activeFielders;
    std::vector<std::string> fielderStates;
    Ref<GameObject> designatedCatcher;
    std::string catchClip;
    bool pickedUpInPlay = false;
    float stepStartTime = 0.0f;  // a fielder's timed step (celebration, the umpire's signal)
    int catcherSlot = -1;
    int gathererSlot = -1;     // who has the ball: caught, picked up or collected at the rope
    float shotClock = 0.0f;    // seconds the struck ball has been in play
    bool rescueSent = false;   // a fielder was sent to a ball no one was reaching
    Ref<GameObject> throwAim;  // the mark the throw is aimed at

    bool operator==(const FieldingState&) const = default;
};

// Set up afresh for each delivery by BowlNextBall, kept through its replay.
struct FieldingRecord {
    int recordedPickUpIndex = -1;
    std::string recordedCollectKind;
    std::string runOutCollector;
    std::string contactKind;  // "catch" once a catch is held, "picked" once a throw is released
    int catchCelebration = 0;
    float recordedThrowLength = 0.0f;
    float recordedThrowShortfall = 0.0f;

    bool operator==(const FieldingRecord&) const = default;
};

class Fielding {
public:
    explicit Fielding(GameEngine& engine) : engine(engine) {}

    void CollectInnerRingFielders() {}

    // ---- choosing the fielders (FieldingChoice.cpp) ----------------------------------------
    void SetActiveFielders();
    // The angle between the ball's heading and a fielder's bearing, both in [0, 360).
    static float HeadingDifference(float ballAngle, float bearing);
    static float Distance3D(const GameObject* a, const GameObject* b);
    static float GroundDistance(const GameObject* a, const GameObject* b);
    bool IsSlipFielder(const GameObject* fielder) const;
    void StopOtherChasers(const GameObject* keep);
    int FindNearestFielder(const Vector3& point, float radius);
    // The engaged lists, emptied or extended together so they never diverge.
    void ClearEngaged();
    void Engage(int slot, const std::string& fielderState);

    // ---- the fielder loop and catches (FieldingCatches.cpp) --------------------------------
    void UpdateFielders();
    void MakeFieldersToCelebrate(const GameObject* except = nullptr);
    // The catch clip for a ball expected at `height` at the catching spot; empty above reach.
    static std::string CatchClipFor(float height);

    // ---- ground fielding and the throw (FieldingGround.cpp) --------------------------------
    void MoveThrownBall();
    // The throw's arc for a ball to land `length` away: bounce height, start phase, phase rate.
    struct ThrowArc {
        float length;
        float bounceHeight;
        float bouncePhase;
        float bouncePhaseRate;
    };
    static ThrowArc ArcFor(float length, float speed);
    bool IsFielderCatchAnimationPlaying(int slot) const;

    // ---- a ball no one is reaching (FieldingEnd.cpp) ---------------------------------------
    void CountShotClock();
    // The slot of the fielder who caught or gathered this ball; -1 when none did.
    int GathererSlot() const { return state.gathererSlot; }

    FieldingState state;
    FieldingRecord record;

    static constexpr float userBowlingFielder10RunSpeed = 5.6f;
    static constexpr float computerBowlingFielder10RunSpeed = 5.5f;
    static constexpr float runSpeed = 7.0f;
    static constexpr float hardRunSpeed = 8.0f;
    static constexpr float throwSpeed = 24.0f;
    static constexpr float maxCollectDistance = 80.0f;
    // The longest chase: from the bat to the rope at the shared run speed. A ball still loose
    // after it is sent the nearest fielder.
    static constexpr float longestChase = 90.0f / runSpeed;
    static constexpr float receiverReach = 1.75f;
    // Within this of the struck point a fielder turns about instead of running.
    static constexpr float nearTheBat = 8.0f;
    static constexpr float frameTime = 0.04f;  // one animation frame
    static constexpr float framesPerSecond = 25.0f;

private:
    // One engaged fielder's turn; false when the whole step ends for this frame.
    bool FielderTurn(int k);
    bool CatchingTurn(int k, const std::string& st);
    bool GroundTurn(int k, const std::string& st);
    void BoundaryCollector();
    void StepTowards(GameObject* fielder, const Vector3& target, float speed);
    void WindDown();
    // A runner whose ball is gathered or at the rope slows and closes on it; `stopAtOnce` ends
    // his chase as soon as he starts to pull up.
    void WindDownNearBall(int k, bool stopAtOnce);
    static bool IsPlaying(const Animation* anim, const char* clip);
    void FaceBall(GameObject* fielder);
    void TurnAbout(int slot);
    void Release(int k, int slot);
    void WalkFielderBack(int slot, bool runComplete, bool restartWalk);
    float FieldingThrowSpeed() const;
    bool UserFields() const;
    void Crowding(int k);
    void RescueLooseBall();

    GameEngine& engine;
};
