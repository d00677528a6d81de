// The practice marker: the match's per-over counts in the preference store stay as a match left
// them, the straight-ball limit of a visit, and a marker beyond the crease made a full toss.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/ProtectedPrefs.h"
#include "platform/core/Random.h"
#include "platform/render/Renderer.h"
#include "tutorial/PracticeFixture.h"

namespace {

TEST_F(PracticeTest, APracticeVisitLeavesTheMatchsPerOverCountsAlone) {
    // A saved match of the premier league stands at its third straight ball of the over.
    GameState::gameMode = GameMode::premierLeague;
    ProtectedPrefs::SetInt("bowlerBowlStraight2", 3);
    ProtectedPrefs::Save();
    int straightBalls = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        Random::InitState(seed);
        LoadPractice();
        ASSERT_TRUE(RunUntil([&] { return engine->action == PracticeAction::runUp; }, 4));
        straightBalls += engine->line.straightBalls;
    }
    EXPECT_GT(straightBalls, 0) << "some visits bowled straight";
    EXPECT_EQ(ProtectedPrefs::GetInt("bowlerBowlStraight2", -1), 3);
    for (const char* key : {"stumpBallCount2", "bowlerBowlStraight0", "stumpBallCount0"})
        EXPECT_FALSE(ProtectedPrefs::HasKey(key)) << key;
}

TEST_F(PracticeTest, AfterFiveStraightBallsTheMarkerStaysWhereItWasDrawn) {
    LoadPractice();
    ASSERT_TRUE(RunUntil([&] { return engine->action == PracticeAction::batsmanReady; }, 4));
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        Random::InitState(seed);
        engine->line.straightBalls = 5;
        engine->line.PlaceComputerMarker();
        Vector3 drawn = engine->scene.bowlingSpotGO->transform->position();
        Random::InitState(seed);
        engine->line.straightBalls = 0;
        engine->line.stumpBalls = 1;
        engine->line.PlaceComputerMarker();
        EXPECT_EQ(engine->line.straightBalls == 0,
                  engine->scene.bowlingSpotGO->transform->position().x == drawn.x)
            << "only a straight ball moves the drawn marker, seed " << seed;
    }
}

TEST_F(PracticeTest, AMarkerBeyondTheCreaseIsBowledAsAFullToss) {
    LoadPractice();
    ASSERT_TRUE(RunUntil([&] { return engine->action == PracticeAction::runUp; }, 4));
    const TutorialScene& s = engine->scene;
    s.bowlingSpotGO->transform->SetPosition({0.2f, 0.02f, 10.0f});
    engine->line.ConvertToFullToss();
    EXPECT_TRUE(engine->line.fullTossMode);
    EXPECT_TRUE(s.bowlingSpotFullTossGO->activeSelf());
    EXPECT_FALSE(s.bowlingSpotModel->enabled());
    Vector3 mark = s.bowlingSpotFullTossGO->transform->position();
    Vector3 crease = s.ballSpotAtCreaseLine->transform->position();
    EXPECT_EQ(mark.z, s.userBowlingFullTossTrigger->transform->position().z);
    EXPECT_EQ(crease.x, mark.x);
    EXPECT_EQ(crease.z, mark.z);
    // On the straight line from the release towards the spot.
    EXPECT_GT(mark.x, 0.2f);
    EXPECT_LT(mark.x, s.ballOriginGO->transform->position().x);

    // Each frame keeps the mark on the pitch.
    s.bowlingSpotFullTossGO->transform->SetPosition({3.0f, 2.0f, mark.z});
    Frames(1);
    Vector3 kept = s.bowlingSpotFullTossGO->transform->position();
    EXPECT_EQ(kept.x, 1.2f);
    EXPECT_EQ(kept.y, 0.56f);
    // The release keeps the full toss's crossing point rather than shifting it again.
    engine->ReleaseTheBall();
    EXPECT_EQ(s.ballSpotAtCreaseLine->transform->position().x, crease.x);
}

}  // namespace
