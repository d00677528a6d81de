// Fixture of the match controller tests: a clean runtime and prefs folder, the two test squads,
// a quick match set up and the controller created, waiting for its first ball.
#pragma once

#include <memory>

#include "support/HeadlessMatch.h"
#include "support/RuntimeTest.h"

class MatchTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        dataDir = std::make_unique<TempDataDir>();
        Singleton<GameCore>::ResetForTests();
        ASSERT_TRUE(SetUpMatch(3, true));
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        Singleton<GameCore>::ResetForTests();
        dataDir.reset();
    }

    static bool SetUpMatch(int oversChoice, bool userBatsFirst, int gameMode = 0) {
        return headless::SetUpQuickMatch(CRICKET_TEST_DATA "/match_squads.xml", oversChoice,
                                         userBatsFirst, gameMode);
    }

    // Creates the controller and plays on to its first delivery.
    GameCore& Start() {
        core = headless::CreateController();
        EXPECT_TRUE(driver.PlayToNextBall());
        return *core;
    }

    // Reports one ball now, as the engine would.
    void Bowl(const ScriptedBall& b) {
        next = b;
        driver.Bowl(*core);
    }

    TeamRecord& Batting() { return *GameCore::BattingTeam(); }
    TeamRecord& Bowling() { return *GameCore::BowlingTeam(); }
    PlayerRecord& Batter(int i) { return *GameCore::BattingPlayer(i); }
    PlayerRecord& Bowler() { return *GameCore::BowlingPlayer(GameState::CurrentBowlerIndex); }

    std::unique_ptr<TempDataDir> dataDir;
    GameCore* core = nullptr;
    ScriptedBall next;
    headless::Driver driver{[this](int) { return next; }};
};
