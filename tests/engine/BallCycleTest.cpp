// The ball cycle: BowlNextBall's set-up (bat size, bowler kind, the line
// switch, the timing zone) and the road from the reset to the zoom behind the bowler.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "platform/core/Debug.h"
#include "platform/core/Prefs.h"
#include "platform/core/ProtectedPrefs.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

// These tests set GameState and engine fields, run Bowl, NewOver, NewInnings or a single rule, and
// read the engine's fields afterwards. Tests with a table run all their rows on one engine, so
// state carries over from row to row. Each loop therefore sets the inputs its rule reads, except
// where a row checks that an earlier value is kept.
class BallCycleTest : public EngineSceneTest {};

TEST_F(BallCycleTest, BowlNextBallResetsAndZoomsToTheBowler) {
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(11, 8));
    // Starts from a different state, so the -2 expected below must come from Bowl.
    engine->action = -1;
    Bowl();
    // The first call runs both bundles once and leaves the ball state to the reset.
    EXPECT_TRUE(engine->cycle.bundlesPrimed);
    EXPECT_EQ(engine->action, -2);
    EXPECT_FLOAT_EQ(engine->flight.state.ballSpeed, 18);
    EXPECT_EQ(engine->scene.mainCamera->transform->position(),
              engine->zoom.fastBowlerZoomOutPosition);
    EXPECT_FALSE(engine->placement.record.sideChangeAllowed);
    EXPECT_FALSE(engine->scene.ballRenderer->enabled());
    EXPECT_TRUE(engine->scene.bowlerBall->enabled());
    // Six frames make 0.1 s, so a frame is 1/60 s. The twelve below bring the total to 18 frames,
    // or 0.3 s, which is past the 0.2 s wait.
    Frames(6);  // 0.1 s: still waiting
    EXPECT_FALSE(engine->placement.record.sideChangeAllowed);
    Frames(12);  // past 0.2 s the zoom runs and lands at once
    EXPECT_TRUE(engine->placement.record.sideChangeAllowed);
    EXPECT_TRUE(engine->zoom.state.canShowFCLPowers);
    EXPECT_EQ(engine->zoom.state.zoomToBowlerTime, -1.0f);
    // Landing behind the bowler does not move `action` on by itself.
    EXPECT_EQ(engine->action, -2);
    // The side-key routine started each frame ends at once when no key is down.
    Frames(120);
    // With one routine started per frame, routines that failed to end would number over a hundred
    // by now; the small bound catches that.
    EXPECT_LT(Runtime::Get().RoutineCount(), 4u);
}

TEST_F(BallCycleTest, LaterBallsDoNotPrimeAgain) {
    Bowl();
    // Any value other than -2 would do: it shows that the second Bowl resets `action` even with
    // the bundles already marked as primed.
    engine->action = 7;
    engine->cycle.bundlesPrimed = true;
    Bowl();
    EXPECT_EQ(engine->action, -2);
}

TEST_F(BallCycleTest, BatCollidersBySideAndDifficulty) {
    struct Row {
        bool userBats;
        const char* level;
        Vector3 scale;
    };
    // Only the user batting on hard gets the smaller bat; with the computer batting, the level
    // makes no difference.
    const Row rows[] = {
        {true, "hard", {1, 1.2f, 1}},  {true, "medium", {2, 1.5f, 2}}, {true, "easy", {2, 1.5f, 2}},
        {false, "hard", {2, 1.5f, 2}}, {false, "easy", {2, 1.5f, 2}},
    };
    for (const auto& r : rows) {
        GameState::difficultyMode = r.level;
        r.userBats ? UserBats() : UserBowls();
        Bowl();
        EXPECT_EQ(engine->scene.batCollider->transform->localScale, r.scale) << r.level;
        EXPECT_EQ(engine->scene.batCollider2->transform->localScale, r.scale) << r.level;
    }
}

TEST_F(BallCycleTest, BowlerKindByTypeCodeAndHand) {
    struct Row {
        int code;
        const char* hand;
        const char* type;
        int spin;
    };
    // The arm mirrors the spin: code 1 gives direction 1 from the right and 2 from the left, and
    // code 2 the reverse. Row order matters at the end, because code 7 must keep the medium and 1
    // that code 3 has just set.
    const Row rows[] = {
        {0, "right", "fast", 2},   {1, "right", "spin", 1}, {2, "right", "spin", 2},
        {1, "left", "spin", 2},    {2, "left", "spin", 1},  {3, "right", "medium", 1},
        {7, "right", "medium", 1},  // unknown codes keep the last kind
    };
    for (const auto& r : rows) {
        GameState::bowlerTypeCode = r.code;
        GameState::bowlerHand = r.hand;
        Bowl();
        EXPECT_EQ(engine->cycle.currentBowlerType, r.type) << r.code << r.hand;
        EXPECT_EQ(engine->cycle.spinDirection, r.spin) << r.code << r.hand;
    }
}

TEST_F(BallCycleTest, SuperChaseKeepsTheOversKindUnderCTBowler) {
    GameState::gameMode = 5;
    // Code 3 means medium in the table test above, so getting "fast" shows that this mode does not
    // take the kind from the code.
    GameState::bowlerTypeCode = 3;
    Bowl();
    EXPECT_EQ(engine->cycle.currentBowlerType, "fast");  // roll 0 before the first new over
    EXPECT_EQ(Prefs::GetString("CTBowler"), "fast");
    // Changing the stored kind by hand shows that the next ball reads it back instead of choosing
    // again.
    Prefs::SetString("CTBowler", "spin");
    Bowl();
    EXPECT_EQ(engine->cycle.currentBowlerType, "spin");
    // Planted so that the check after NewOver proves the key was removed and not merely never set.
    ProtectedPrefs::SetInt("bowlerBowlStraight5", 1);
    engine->NewOver();
    EXPECT_FALSE(Prefs::HasKey("CTBowler"));
    EXPECT_FALSE(ProtectedPrefs::HasKey("bowlerBowlStraight5"));
    Bowl();
    // The roll is random, so the expected kind is worked out from it: 1 gives spin and 2 gives
    // medium.
    EXPECT_EQ(engine->cycle.currentBowlerType,
              engine->cycle.computerBowlerTypeRoll == 1 ? "spin" : "medium");
}

TEST_F(BallCycleTest, SuperOverBattingFirstKeepsTheKind) {
    GameState::gameMode = 4;
    GameState::tossChoice = "bat";
    engine->cycle.currentBowlerType = "medium";
    // Code 1 would normally select spin, so a kind that stays medium shows the code was ignored.
    GameState::bowlerTypeCode = 1;
    Bowl();
    EXPECT_EQ(engine->cycle.currentBowlerType, "medium");
}

TEST_F(BallCycleTest, NewOverRollsOneOrTwoBothEnds) {
    bool seen[3] = {};
    // If both values are equally likely, the chance that 40 rolls miss one of them is 2 in 2^40,
    // so a failure here points to the roll and not to luck.
    for (int i = 0; i < 40; ++i) {
        engine->NewOver();
        // ASSERT leaves the test on a bad roll, before that roll is used as an index into the
        // three-element array.
        ASSERT_TRUE(engine->cycle.computerBowlerTypeRoll == 1 ||
                    engine->cycle.computerBowlerTypeRoll == 2);
        seen[engine->cycle.computerBowlerTypeRoll] = true;
    }
    EXPECT_TRUE(seen[1] && seen[2]);
}

TEST_F(BallCycleTest, TimingZoneByOrderAndRanking) {
    struct Row {
        int striker;
        const char* ranking;
        float zone;
    };
    // The zones fit a base less the ranking: 70 for strikers 0 to 3, 60 for 4 and 6, 55 for 7 and
    // 10. Striker 4 with ranking "3" gives 60 - 3 = 57. Text that is not wholly a number counts as
    // 0, so "12abc" leaves 70 and not 58.
    const Row rows[] = {{0, "3", 67}, {3, "3", 67},   {4, "3", 57}, {6, "0", 60},
                        {7, "5", 50}, {10, "x2", 55}, {2, "", 70},  {2, "12abc", 70}};
    // With the user bowling, the computer's side bats, and its ranking is the one set on teams[1]
    // below.
    UserBowls();
    for (const auto& r : rows) {
        GameState::StrikerIndex = r.striker;
        GameState::teams[1].ranking = r.ranking;
        LogCapture log;
        EXPECT_FLOAT_EQ(engine->GetBatsmanTimingZone(), r.zone) << r.striker << r.ranking;
    }
}

TEST_F(BallCycleTest, ComputerLineSwitchAfterTwoBoundaries) {
    struct Row {
        int balls;
        const char* before;
        const char* last;
        bool switches;
    };
    const Row rows[] = {
        {8, "4", "6", true},  {8, "6", "6", true},      {8, "4", "1", false},
        {7, "4", "6", false},  // second ball of the over: only one ball to read
        {6, "4", "6", false}, {8, nullptr, "6", false},  // a shorter record is skipped
    };
    UserBats();
    for (const auto& r : rows) {
        auto& team = GameState::teams[0];
        // Cleared for each row, or the boundaries of an earlier row would still be there to read.
        team.ballUpdate = {};
        team.currentMatchBalls = r.balls;
        // Balls bowled in the current over: 8 gives 2, so entries 0 and 1 are filled. 7 gives 1
        // and 6 gives 0; those rows write nothing, and their "4" and "6" never reach the record.
        int n = r.balls % 6;
        if (n >= 2) {
            if (r.before) team.ballUpdate[n - 2] = r.before;
            team.ballUpdate[n - 1] = r.last;
        }
        engine->cycle.bowlingController = "computer";
        // Set back every time, since a row that switches leaves "right" behind.
        engine->cycle.bowlerSide = "left";
        engine->cycle.ChooseComputerBowlingLine();
        EXPECT_EQ(engine->cycle.bowlerSide, r.switches ? "right" : "left") << r.balls;
    }
}

TEST_F(BallCycleTest, NewInningsSetsSidesAndIdles) {
    UserBats();
    engine->NewInnings();
    EXPECT_FALSE(engine->cycle.computerBatting);
    // The second innings reverses the sides, so the flag must be worked out afresh and not just
    // keep its first value.
    UserBowls();
    engine->NewInnings();
    EXPECT_TRUE(engine->cycle.computerBatting);
    EXPECT_FALSE(engine->replays.replayMode);
    EXPECT_FALSE(engine->scene.replayCamera->enabled());
    EXPECT_EQ(engine->zoom.state.zoomToBowlerTime, -1.0f);
    EXPECT_EQ(engine->scene.digitalScreen->transform->localScale,
              engine->cycle.digitalScreenHomeScale);
}
