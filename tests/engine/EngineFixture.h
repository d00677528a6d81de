// Fixture of the engine tests: a clean runtime and prefs folder, two sides in GameState and the
// match scene built without its controller, started and on its first frame.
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
#include "support/RuntimeTest.h"

class EngineSceneTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        dataDir = std::make_unique<TempDataDir>();
        GameState::teams.assign(2, TeamRecord{});
        for (auto& team : GameState::teams) {
            team.players.resize(11);
            team.ranking = "3";
            for (auto& p : team.players)
                p.batting.battingHand = "R";
        }
        GameState::myTeamIndex = 0;
        GameState::opponentTeamIndex = 1;
        UserBowls();
        GameState::gameMode = 0;
        GameState::gameRunning = true;
        GameState::difficultyMode = "medium";
        GameState::powerPlay = true;
        GameState::strikerHand = "right";
        GameState::bowlerHand = "right";
        GameState::bowlerTypeCode = 0;
        GameState::fielderChangeIndex = 1;
        GameState::computerFielderChangeIndex = 1;
        GameState::StrikerIndex = 0;
        GameState::matchQuitting = false;
        GameState::replayInProgress = false;
        GameState::FreeHit = false;
        GameState::resumeSavedMatch = false;
        Time::timeScale = 1.0f;
        engine = GameScene::Build({.withMatchController = false});
        Frames(1);
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        GameState::teams.clear();
        Time::timeScale = 1.0f;
        dataDir.reset();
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

    std::unique_ptr<TempDataDir> dataDir;
    GameEngine* engine = nullptr;
};
