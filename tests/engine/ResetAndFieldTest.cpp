// The per-ball reset and the field: stands by hand, presets by restriction and hand, slip
// catchers by radius and bearing, warm-ups of at most five slips and the preview map's keys.
#include <gtest/gtest.h>

#include <set>

#include "engine/EngineFixture.h"
#include "match/Scoreboard.h"
#include "platform/animation/Animation.h"
#include "platform/core/Random.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

// Works on the scene that EngineSceneTest supplies. Cases set the match state through GameState,
// engine->cycle or the scene's transforms, then bowl, reset or call one method of the field, and
// read the outcome back from the engine's state and the scene's objects. The slip and warm-up
// cases depend on order: hand, bowler type, keeper and fielders must all be in place before the
// selection runs, because it reads them at that moment. ClearTheCordon therefore comes before
// PlaceFielder, or it would carry the placed catchers away again.
class ResetAndFieldTest : public EngineSceneTest {
protected:
    // The slot counts from 0 and is the same in fieldersTransform, fielders and fieldersRenderer,
    // so a fielder placed here can be checked through either of the other two.
    void PlaceFielder(int slot, Vector3 p) {
        engine->scene.fieldersTransform[slot]->SetPosition(p);
    }
    // Every fielder far out in the deep, so only those a case places near the keeper count.
    void ClearTheCordon() {
        // The nine stand a metre apart at x 40 to 48, while the keeper is put within 0.35 of x 0,
        // so even the nearest is some 40 away from him.
        for (int s = 0; s < 9; ++s)
            PlaceFielder(s, {40.0f + s, 0, -30});
    }
};

TEST_F(ResetAndFieldTest, StrikerStandsByHand) {
    // The hand must be set before Bowl, which stands the striker up. A left-hander shows in four
    // places: his own start position, x scale -1, yaw 90 instead of 270, and the material's
    // _MirrorX.
    GameState::strikerHand = "left";
    Bowl();
    EXPECT_EQ(At(engine->scene.batsman), engine->scene.LHBatsmanInitialPosition);
    EXPECT_FLOAT_EQ(engine->scene.batsman->transform->localScale.x, -1);
    EXPECT_NEAR(engine->scene.batsman->transform->eulerAngles().y, 90, 1e-3);
    EXPECT_FLOAT_EQ(engine->scene.batsmanSkinRenderer->material()->GetFloat("_MirrorX"), 1);
    // The right-hander follows on the same scene, so each left-handed value has to be written
    // back. A reset that only ever mirrored would fail here.
    GameState::strikerHand = "right";
    Bowl();
    EXPECT_EQ(At(engine->scene.batsman), engine->scene.RHBatsmanInitialPosition);
    EXPECT_FLOAT_EQ(engine->scene.batsman->transform->localScale.x, 1);
    EXPECT_NEAR(engine->scene.batsman->transform->eulerAngles().y, 270, 1e-3);
    EXPECT_FLOAT_EQ(engine->scene.batsmanSkinRenderer->material()->GetFloat("_MirrorX"), 0);
}

TEST_F(ResetAndFieldTest, FreeHitMarkEveryResetAfterAnOverstep) {
    // This names the ball already bowled, so it is set before Bowl: the mark belongs to the
    // delivery after the overstep.
    engine->cycle.lastBowledBall = "overstep";
    Bowl();
    EXPECT_TRUE(Scoreboard::Instance()->FreeHit->activeSelf());
}

TEST_F(ResetAndFieldTest, ReplayReusesTheRecordedSpin) {
    Bowl();
    float right = engine->flight.record.recordedSpinRateRight;
    EXPECT_GE(right, -3600);
    EXPECT_LT(right, -1800);
    // In replay mode the reset takes the recorded rate instead of drawing a new one. The
    // comparison is exact, since a fresh draw between -3600 and -1800 would hardly ever hit the
    // same value.
    engine->replays.replayMode = true;
    engine->ResetGamePlay();
    EXPECT_EQ(engine->flight.state.ballSpinRateRight, right);
    engine->replays.replayMode = false;
}

TEST_F(ResetAndFieldTest, ContactCollidersNeverWakeTheBoardsOrFarStumps) {
    engine->SetContactCollidersActive(true);
    EXPECT_TRUE(engine->scene.batCollider->activeSelf());
    EXPECT_TRUE(engine->scene.stump1Collider->activeSelf());
    EXPECT_FALSE(engine->scene.boardCollider->activeSelf());
    EXPECT_FALSE(engine->scene.stump2Collider->activeSelf());
}

TEST_F(ResetAndFieldTest, PresetsByRestrictionSideAndHand) {
    struct Row {
        bool userBowls;
        bool restriction;
        int userField;
        int computerField;
        const char* hand;
        int placed;  // 0: left where it stood
    };
    // The user's field is accepted up to 10 under the restriction and up to 25 without it; 11 and
    // 26 are the first refused. The computer's 17 is placed even under the restriction, and its 0
    // gives the first preset. The index of the side that is not bowling stays at 1, so reading the
    // wrong one shows up in the rows that expect another preset.
    const Row rows[] = {
        {true, true, 3, 1, "right", 3},     {true, true, 10, 1, "right", 10},
        {true, true, 11, 1, "right", 0},    {true, false, 11, 1, "right", 11},
        {true, false, 25, 1, "left", 25},   {true, false, 26, 1, "right", 0},
        {false, true, 1, 0, "right", 1},    {false, true, 1, 17, "left", 17},
        {false, false, 1, 25, "right", 25},
    };
    for (const auto& r : rows) {
        r.userBowls ? UserBowls() : UserBats();
        engine->cycle.fieldRestriction = r.restriction;
        engine->cycle.currentBatsmanHand = r.hand;
        GameState::fielderChangeIndex = r.userField;
        GameState::computerFielderChangeIndex = r.computerField;
        // A marker spot, so that a refused index shows as a fielder who has not moved.
        PlaceFielder(4, {55, 0, 55});
        // All nine flags start true and must be cleared in each row, also where no preset is
        // placed.
        engine->field.fielderTurnedToBall.assign(9, true);
        engine->ResetFielders();
        Vector3 expected{55, 0, 55};
        if (r.placed) {
            // Preset numbers count from 1 and are laid out for a right-hander. Field 25 for a
            // left-hander reads fieldPresets[24][4] and negates its x.
            expected = engine->scene.fieldPresets[r.placed - 1][4];
            if (std::string(r.hand) == "left") expected.x = -expected.x;
        }
        EXPECT_EQ(At(engine->scene.fielders[4]), expected) << r.userField << "/" << r.computerField;
        EXPECT_EQ(std::count(engine->field.fielderTurnedToBall.begin(),
                             engine->field.fielderTurnedToBall.end(), true),
                  0);
    }
}

TEST_F(ResetAndFieldTest, SlipsByRadiusBearingAndHand) {
    engine->cycle.currentBatsmanHand = "right";
    engine->scene.wicketKeeper->transform->SetPosition({-0.3f, 0, 20});
    ClearTheCordon();
    PlaceFielder(0, {-1.8f, 0, 19.6f});  // first slip: bearing about 101
    PlaceFielder(1, {-5.1f, 0, 18.3f});  // third slip: bearing about 123
    PlaceFielder(2, {-9.0f, 0, 15.0f});  // gully: bearing about 151, outside the window
    PlaceFielder(3, {-8.0f, 0, 24.5f});  // fine, 8.8 from the keeper: only against spin
    PlaceFielder(4, {1.0f, 0, 19.5f});   // leg side of the keeper
    engine->cycle.currentBowlerType = "fast";
    engine->field.SelectSlipFielders();
    // The vectors are compared element by element, so the catchers must come in slot order.
    EXPECT_EQ(engine->field.state.slipFielders,
              (std::vector<Ref<GameObject>>{engine->scene.fielders[0], engine->scene.fielders[1]}));
    // Only the bowler type changes, and only slot 3 joins: spin widens the reach but leaves the
    // gully and the leg-side fielder out.
    engine->cycle.currentBowlerType = "spin";
    engine->field.SelectSlipFielders();
    EXPECT_EQ(engine->field.state.slipFielders,
              (std::vector<Ref<GameObject>>{engine->scene.fielders[0], engine->scene.fielders[1],
                                            engine->scene.fielders[3]}));

    // A left-hander's slips stand on the other side, in the 45 to 85 window.
    engine->cycle.currentBatsmanHand = "left";
    engine->cycle.currentBowlerType = "fast";
    engine->scene.wicketKeeper->transform->SetPosition({0.3f, 0, 20});
    ClearTheCordon();
    PlaceFielder(0, {1.8f, 0, 19.6f});  // bearing about 79
    // The right-hander's first slip spot from above, which must not count for a left-hander.
    PlaceFielder(1, {-1.8f, 0, 19.6f});
    engine->field.SelectSlipFielders();
    EXPECT_EQ(engine->field.state.slipFielders,
              (std::vector<Ref<GameObject>>{engine->scene.fielders[0]}));
    // The list still holds one fielder from the call before. A hand that is neither left nor right
    // must empty it, not leave it standing.
    engine->cycle.currentBatsmanHand = "none";
    engine->field.SelectSlipFielders();
    EXPECT_TRUE(engine->field.state.slipFielders.empty());
}

TEST_F(ResetAndFieldTest, OnlyFiveSlipsWarmUp) {
    engine->cycle.currentBatsmanHand = "right";
    engine->cycle.currentBowlerType = "spin";
    engine->scene.wicketKeeper->transform->SetPosition({-0.35f, 0, 11.1f});
    ClearTheCordon();
    // Seven catchers in a ring behind the bat, all inside the slip window against spin.
    for (int s = 0; s < 7; ++s)
        PlaceFielder(s, {-1.0f - s, 0, 20});
    for (int seed = 1; seed < 20; ++seed) {
        Random::InitState(seed);
        // 99 lies outside -5 to 5, so an entry that is never drawn is caught. One leftover 99
        // would still give five different numbers, but it fails the upper bound.
        engine->field.state.slipWarmUpNumbers.fill(99);
        engine->field.PlayFielderWarmUps();
        // The selection itself is not cut to five: all seven catchers stay in the list, and only
        // the numbers drawn for them stop at five.
        ASSERT_EQ(engine->field.state.slipFielders.size(), 7u);
        std::set<float> drawn(engine->field.state.slipWarmUpNumbers.begin(),
                              engine->field.state.slipWarmUpNumbers.end());
        EXPECT_EQ(drawn.size(), 5u);  // five different numbers from -5 .. 5
        for (float v : engine->field.state.slipWarmUpNumbers) {
            EXPECT_GE(v, -5);
            EXPECT_LE(v, 5);
        }
    }
}

TEST_F(ResetAndFieldTest, WarmUpNumbersReachBothEnds) {
    engine->cycle.currentBatsmanHand = "right";
    engine->cycle.currentBowlerType = "fast";
    ClearTheCordon();
    PlaceFielder(0, {-1.8f, 0, 19.6f});
    engine->scene.wicketKeeper->transform->SetPosition({-0.3f, 0, 20});
    std::set<float> seen;
    // The 399 seeds are fixed, so the outcome repeats from run to run, and they leave ample room
    // for 11 values to turn up.
    for (int seed = 1; seed < 400; ++seed) {
        Random::InitState(seed);
        engine->field.PlayFielderWarmUps();
        seen.insert(engine->field.state.slipWarmUpNumbers[0]);
    }
    // -5 to 5 with both ends is 11 whole numbers. A draw that shut out its upper end would give
    // 10. The set is sorted, so its first and last elements are the extremes.
    EXPECT_EQ(seen.size(), 11u);
    EXPECT_EQ(*seen.begin(), -5);
    EXPECT_EQ(*seen.rbegin(), 5);
}

TEST_F(ResetAndFieldTest, PreviewKeysByShadowsAndRelease) {
    struct Row {
        bool shadows;
        bool released;
        size_t keys;
    };
    // The counts build on 11 keys: shadows add field_10 and field_11, a released ball adds Ball,
    // so both together give 11 + 2 + 1 = 14.
    for (const Row& r :
         {Row{true, false, 13}, Row{true, true, 14}, Row{false, false, 11}, Row{false, true, 12}}) {
        engine->field.showShadows = r.shadows;
        engine->delivery.state.ballReleased = r.released;
        auto points = engine->field.FieldPreviewPoints();
        EXPECT_EQ(points.size(), r.keys);
        std::set<std::string> keys;
        for (auto& [k, p] : points)
            keys.insert(k);
        EXPECT_EQ(keys.count("Ball"), r.released ? 1u : 0u);
        EXPECT_EQ(keys.count("field_10"), r.shadows ? 1u : 0u);
        EXPECT_EQ(keys.count("field_11"), r.shadows ? 1u : 0u);
        EXPECT_EQ(keys.count("field_09"), 1u);
    }
}

TEST_F(ResetAndFieldTest, FieldersNearTheSquareLegUmpireHideOnly) {
    ClearTheCordon();
    Vector3 u = At(engine->scene.sideUmpire);
    // The two offsets bracket the hiding distance: 3.0 from the umpire is hidden, 4.5 is not, so
    // the limit lies between them.
    PlaceFielder(2, {u.x + 3.0f, 0, u.z});
    PlaceFielder(3, {u.x + 4.5f, 0, u.z});
    engine->field.SetFieldersVisible(false);
    EXPECT_FALSE(engine->scene.fieldersRenderer[2]->enabled());
    EXPECT_TRUE(engine->scene.fieldersRenderer[3]->enabled());
    engine->field.SetFieldersVisible(true);
    EXPECT_TRUE(engine->scene.fieldersRenderer[2]->enabled());
}
