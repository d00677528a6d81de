// A whole quick match on the real match scene, the engine and the controller together: the
// user's side leaves every ball it faces and bowls with both locks, every card is left as a
// player leaves it, and the match plays through both innings to its summary. Every ball ends
// with one report the score takes; none hangs.
#include <gtest/gtest.h>

#include <memory>

#include "engine/BallCycle.h"
#include "engine/GameEngine.h"
#include "match/BowlingControls.h"
#include "match/GameCore.h"
#include "match/MatchFixture.h"
#include "match/MatchPanels.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"
#include "scenes/GameScene.h"

namespace {

class WholeMatchTest : public MatchTest {
protected:
    void PlayWholeMatch(bool userBatsFirst);
};

void WholeMatchTest::PlayWholeMatch(bool userBatsFirst) {
    {
        ASSERT_TRUE(
            headless::SetUpQuickMatch(CRICKET_TEST_DATA "/match_squads.xml", 0, userBatsFirst));
        Random::InitState(userBatsFirst ? 5u : 6u);
        LogCapture log(true);
        GameEngine* engine = GameScene::Build();
        ASSERT_TRUE(engine && engine->sceneReady);
        int reports = 0;  // the reports seen at a frame's end (a dot ball's next ball may start
                          // in the same frame, so this counts at least the wickets and boundaries)
        bool reportSeen = false;
        int lockedAt = -1;
        const int maxFrames = 25 * 60 * 30;  // half an hour of play at a slow 25 frames a second
        int frame = 0;
        for (; frame < maxFrames && !GameState::matchFinished; ++frame) {
            GameCore* core = GameCore::Instance();
            ASSERT_NE(core, nullptr);
            if (engine->cycle.reported.has_value() != reportSeen) {
                reportSeen = engine->cycle.reported.has_value();
                if (reportSeen) ++reports;
            }
            // Every card is left at once; the user's bowling gets both locks.
            if (!MatchPanels::LeaveWaitingCard(core->action) &&
                core->action == CoreAction::userBowling && !GameCore::UserBats()) {
                // Both locks a few frames apart, once the meters run.
                auto* panel = BowlingControls::Instance();
                if (panel && panel->lockStage == 0 && lockedAt < frame - 20) {
                    MatchPanels::LockBowlingSpeed();
                    lockedAt = frame;
                } else if (panel && panel->lockStage == 1 && frame > lockedAt + 10) {
                    MatchPanels::LockBowlingAngle();
                }
            }
            Runtime::Get().Frame(1.0f / 25.0f);
        }
        EXPECT_TRUE(GameState::matchFinished)
            << "stopped after " << reports << " balls, in innings " << GameState::currentInnings
            << ", engine action " << engine->action << ", controller action "
            << GameCore::Instance()->action;
        EXPECT_EQ(GameState::currentInnings, 1) << "both innings played";
        int legalBalls = 0;
        for (const TeamRecord& team : GameState::teams) {
            legalBalls += team.currentMatchBalls;
            std::printf("%s %d-%d in %d balls\n", team.name.value_or("?").c_str(),
                        team.currentMatchScores, team.currentMatchWickets, team.currentMatchBalls);
        }
        EXPECT_GT(legalBalls, 6) << "balls were bowled and scored";
        EXPECT_EQ(log.Count("already reported"), 0);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
    }
}

TEST_F(WholeMatchTest, UserBatsFirst) {
    PlayWholeMatch(true);
}

TEST_F(WholeMatchTest, UserBowlsFirst) {
    PlayWholeMatch(false);
}

}  // namespace
