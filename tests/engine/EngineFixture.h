// Fixture of the engine tests: a clean runtime and prefs folder, GameState at its defaults with
// two sides, and the match scene built without its controller, started and on its first frame.
#pragma once

#include <memory>
#include <string>

#include "engine/BallCycle.h"
#include "engine/BallFlight.h"
#include "engine/BowlerPlacement.h"
#include "engine/BowlerZoom.h"
#include "engine/DeliveryMarker.h"
#include "engine/FieldPlacement.h"
#include "engine/GameEngine.h"
#include "engine/PauseControl.h"
#include "engine/Replays.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "scenes/GameScene.h"
#include "state/GameState.h"
#include "support/DeliveryHarness.h"
#include "support/RuntimeTest.h"
#include "support/TempDataDir.h"

// A clean runtime and prefs folder; the teams a case sets up are cleared after it.
class EngineTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        dataDir = std::make_unique<TempDataDir>();
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        GameState::teams.clear();
        Time::timeScale = 1.0f;
        dataDir.reset();
    }
    std::unique_ptr<TempDataDir> dataDir;
};

class EngineSceneTest : public EngineTest {
protected:
    // The harness's default ball: the user bowls fast, right arm, to a right-hander, field 1.
    void SetUp() override {
        EngineTest::SetUp();
        ball = std::make_unique<DeliveryHarness>(DeliverySetUp{.seed = 12345});
        engine = ball->engine;
    }
    void TearDown() override {
        ball.reset();
        EngineTest::TearDown();
    }

    static void UserBowls() {
        GameState::BattingTeamIndex = 1;
        GameState::BowlingTeamIndex = 0;
    }
    static void UserBats() {
        GameState::BattingTeamIndex = 0;
        GameState::BowlingTeamIndex = 1;
    }
    // The ball bowled by whoever GameState says bowls.
    void Bowl() {
        bool userBats = GameState::myTeamIndex == GameState::BattingTeamIndex;
        engine->BowlNextBall(userBats ? "user" : "computer", userBats ? "computer" : "user");
    }
    static Vector3 At(const GameObject* o) { return o->transform->position(); }

    std::unique_ptr<DeliveryHarness> ball;
    GameEngine* engine = nullptr;
};
