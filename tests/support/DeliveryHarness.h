// A seeded, scripted delivery on the real match scene: the set-up of one ball (sides, hands,
// bowler type, field, level), input injected as the player would give it (aim, taps on the
// panels' locks, swipes, keys), the ball run frame by frame through its states, and the ball
// result the engine reports. The engine's tests build their tables of cases on it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/BallContact.h"
#include "engine/BallCycle.h"
#include "engine/BowlerZoom.h"
#include "engine/Fielding.h"
#include "engine/GameEngine.h"
#include "engine/Running.h"
#include "engine/ShotPlay.h"
#include "match/BowlingControls.h"
#include "match/MatchPanels.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "scenes/GameScene.h"
#include "state/BallResult.h"
#include "state/GameState.h"
#include "support/RuntimeTest.h"

struct DeliverySetUp {
    uint32_t seed = 1;
    bool userBats = false;              // else the user bowls
    int bowlerTypeCode = 0;             // 0 fast, 1 and 2 spin, 3 medium
    std::string bowlerHand = "right";   // "left" or "right"
    std::string strikerHand = "right";  // "left" or "right"
    std::string difficulty = "medium";  // "easy", "medium", "hard"
    int field = 1;                      // the field preset of the side that fields
    bool powerPlay = true;
    int gameMode = GameMode::quickMatch;
    float frameTime = 1.0f / 60.0f;  // each frame's step; a slow device takes longer ones
};

class DeliveryHarness {
public:
    // GameState at its defaults with two sides as the set-up says, the match scene built and on
    // its first frame.
    explicit DeliveryHarness(const DeliverySetUp& setUp) : setUp(setUp) {
        GameState::Reset();
        GameState::teams.assign(2, TeamRecord{});
        for (auto& team : GameState::teams) {
            team.players.resize(11);
            team.ranking = "3";
            for (auto& p : team.players)
                p.batting.battingHand = setUp.strikerHand == "left" ? "L" : "R";
        }
        GameState::BattingTeamIndex = setUp.userBats ? 0 : 1;
        GameState::BowlingTeamIndex = setUp.userBats ? 1 : 0;
        GameState::gameMode = setUp.gameMode;
        GameState::difficultyMode = setUp.difficulty;
        GameState::powerPlay = setUp.powerPlay;
        GameState::strikerHand = setUp.strikerHand;
        GameState::bowlerHand = setUp.bowlerHand;
        GameState::bowlerTypeCode = setUp.bowlerTypeCode;
        GameState::fielderChangeIndex = setUp.field;
        GameState::computerFielderChangeIndex = setUp.field;
        Time::timeScale = 1.0f;
        Random::InitState(setUp.seed);
        engine = GameScene::Build({.withMatchController = false});
        Frames(1);
    }

    // Asks the engine for the ball, as the match controller does.
    void Bowl() {
        actionsSeen.clear();
        engine->BowlNextBall(setUp.userBats ? "user" : "computer",
                             setUp.userBats ? "computer" : "user");
        Note();
    }

    // ---- the bowling panel ---------------------------------------------------------------
    // The scene has no match controller, so the panel is opened as the controller opens it:
    // once the camera has landed behind the bowler. For the computer bowler the panel draws its
    // values and the delivery starts at once. False when the camera never landed.
    bool OpenBowlingPanel(int maxFrames = 120) {
        if (!RunUntil([&] { return engine->zoom.state.canShowFCLPowers; }, maxFrames)) return false;
        MatchPanels::HideBowlingControls(false);
        MatchPanels::OpenBowlingControls();
        return true;
    }
    // The user's first lock with the speed meter standing at `fill`, and the second lock.
    void LockSpeedAt(float fill) {
        if (auto* panel = BowlingControls::Instance(); panel && panel->SpeedBallFill)
            panel->SpeedBallFill->SetFillAmount(fill);
        MatchPanels::LockBowlingSpeed();
    }
    void LockAngle() { MatchPanels::LockBowlingAngle(); }
    // Both of the user's locks, a frame apart.
    void LockBoth(float fill) {
        LockSpeedAt(fill);
        Frames(1);
        LockAngle();
    }
    // One delivery from the ask to the release: the panel opened and, when the user bowls, both
    // locks given a frame apart. False when the ball was not released.
    bool Deliver(float fill = 0.5f, int maxFrames = 900) {
        Bowl();
        if (!OpenBowlingPanel()) return false;
        if (!setUp.userBats) LockBoth(fill);
        return RunToAction(BallAction::ballLive, maxFrames);
    }

    // ---- input, delivered on the coming frames -------------------------------------------
    // The user's aim: a finger put down (or moved) at a screen point.
    void Aim(Vector2 screen) {
        if (aiming)
            Input::InjectTouchMove(0, screen);
        else
            Input::InjectTouchDown(0, screen);
        aiming = true;
    }
    void ReleaseAim(Vector2 screen) {
        Input::InjectTouchUp(0, screen);
        aiming = false;
    }
    // A tap: the speed and angle locks of the bowling panel, the run buttons.
    void Tap(Vector2 screen) { Input::InjectTap(screen); }
    // A swipe over `frames` frames, from one screen point to another.
    void Swipe(Vector2 from, Vector2 to, int frames = 6) {
        Input::InjectTouchDown(1, from);
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            Input::InjectTouchMove(1, from + (to - from) * (static_cast<float>(i) / frames));
            Frames(1);
        }
        Input::InjectTouchUp(1, to);
    }
    void Key(KeyCode key) { Input::InjectKeyPress(key); }
    void HoldKey(KeyCode key, bool down) {
        if (down)
            Input::InjectKeyDown(key);
        else
            Input::InjectKeyUp(key);
    }

    // The bat sent through the released ball as it reaches the striker: `shot` played (a
    // "loft..." shot lofted), the ball struck towards `heading`.
    void StrikeAsItArrives(const std::string& shot, float heading) {
        RunUntil([&] { return engine->scene.ball->transform->position().z > 8.0f; }, 300);
        engine->shot.state.shotPlayed = shot;
        engine->shot.record.loftedShot = shot.rfind("loft", 0) == 0;
        engine->shot.batsmanAnimation = shot;
        engine->BallAngle(heading);
        // Where the ray cast would have met the bat, so that a replay meets it there again.
        engine->contact.record.contactZ =
            engine->scene.ballRayCastReferenceGOTransform->position().z;
        engine->contact.OnBallContact(engine->scene.batCollider);
    }

    // The striker calls a run whenever one is on, the batsmen are set at their creases and no
    // one has the ball yet.
    void CallRunWhenOn() {
        const RunningState& run = engine->running.state;
        if (run.runsPossible && !engine->fielding.state.ballFielded &&
            (run.bowlerEndState == "backToCrease" || run.bowlerEndState == "comeToHalt"))
            engine->InitRun(true);
    }

    // ---- running the ball -----------------------------------------------------------------
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Runtime::Get().Frame(setUp.frameTime);
            Note();
        }
    }
    // Runs until `done` holds (checked after each frame); false when `maxFrames` ran out.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    bool RunToAction(int action, int maxFrames = 600) {
        return RunUntil([&] { return engine->action == action; }, maxFrames);
    }
    // Runs until the engine reports the ball; nothing when it did not within `maxFrames`.
    std::optional<BallResult> RunBall(int maxFrames = 60 * 60) {
        RunUntil([&] { return engine->cycle.reported.has_value(); }, maxFrames);
        return engine->cycle.reported;
    }

    DeliverySetUp setUp;
    GameEngine* engine = nullptr;
    // Each ball state the ball has been in since Bowl, in order, once per change.
    std::vector<int> actionsSeen;

private:
    void Note() {
        if (engine && (actionsSeen.empty() || actionsSeen.back() != engine->action))
            actionsSeen.push_back(engine->action);
    }
    bool aiming = false;
};
