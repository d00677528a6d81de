// Where the bowler, release point, ball, fielder10, runner and umpire stand for each side, arm
// and type, and the user's switch of side inside its window only.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "match/FieldSetupPanel.h"
#include "match/Scoreboard.h"
#include "platform/input/Input.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// Sets the bowler's side, arm and type on the engine's cycle, calls PlaceBowlerForSide and reads
// the positions back from the scene. The later tests reach the same placement through the arrow
// keys, the panel's button and the arcade mode. A requested switch lands only some frames later,
// so they advance frames before reading bowlerSide. Scene, cycle and GameState are shared, so a
// row or step starts from what the one before it left unless it resets it.
class BowlerPlacementTest : public EngineSceneTest {};

TEST_F(BowlerPlacementTest, TwelveRowTable) {
    struct Row {
        const char* side;
        const char* hand;
        float releaseX;
        const char* type;
        float bowlerX, f10x, f10z;
        bool umpireBack;
    };
    const Row rows[] = {
        {"left", "right", -0.7f, "fast", -0.6f, -1.24f, -3.38f, false},
        {"left", "right", -0.7f, "spin", -1.35f, -0.85f, -7.87f, true},
        {"left", "right", -0.7f, "medium", -0.95f, -0.77f, -6.11f, false},
        {"left", "left", -0.89f, "fast", -0.93f, -0.31f, -3.4f, false},
        {"left", "left", -0.89f, "spin", -0.2f, -0.71f, -7.85f, false},
        {"left", "left", -0.89f, "medium", -0.68f, -0.91f, -6.11f, false},
        {"right", "right", 0.91f, "fast", 0.93f, 0.31f, -3.39f, false},
        {"right", "right", 0.91f, "spin", 0.23f, 0.725f, -7.86f, false},
        {"right", "right", 0.91f, "medium", 0.77f, 0.96f, -6.11f, false},
        {"right", "left", 0.7f, "fast", 0.7f, 1.32f, -3.55f, false},
        {"right", "left", 0.7f, "spin", 1.4f, 0.9f, -7.85f, true},
        {"right", "left", 0.7f, "medium", 0.91f, 0.71f, -6.11f, false},
    };
    // A marker spot for the umpire: rows with umpireBack false expect him still standing here
    // after the call.
    const Vector3 away{5, 0, -14};
    for (const auto& r : rows) {
        engine->cycle.bowlerSide = r.side;
        engine->cycle.currentBowlerHand = r.hand;
        engine->cycle.currentBowlerType = r.type;
        // Put back for each row, since an earlier row may have sent him to his initial position.
        engine->scene.mainUmpire->transform->SetPosition(away);
        // Read before the call because placing the bowler may change only his x; his depth must
        // survive it.
        float bowlerZ = At(engine->scene.bowler).z;
        engine->PlaceBowlerForSide();
        std::string what = std::string(r.side) + " " + r.hand + " " + r.type;
        EXPECT_FLOAT_EQ(At(engine->scene.ballOriginGO).x, r.releaseX) << what;
        EXPECT_FLOAT_EQ(engine->scene.ball->transform->position().x, r.releaseX) << what;
        EXPECT_FLOAT_EQ(At(engine->scene.bowler).x, r.bowlerX) << what;
        EXPECT_FLOAT_EQ(At(engine->scene.bowler).z, bowlerZ) << what;
        EXPECT_EQ(At(engine->scene.fielder10), (Vector3{r.f10x, 0, r.f10z})) << what;
        // Only the two spin rows with the widest bowler, x -1.35 and 1.4, send the umpire back to
        // his initial position. In the other ten he must not be touched.
        EXPECT_EQ(At(engine->scene.mainUmpire),
                  r.umpireBack ? engine->scene.mainUmpireInitialPosition : away)
            << what;
        EXPECT_EQ(*GameState::BowlerSide, r.side);
        // The non-striker stands away from the bowler's side, mirrored on the left.
        bool left = std::string(r.side) == "left";
        float home = engine->scene.runnerInitialPosition.x;
        EXPECT_FLOAT_EQ(At(engine->scene.runner).x, left ? home : -home) << what;
        // The negative scale and the material's _MirrorX change together: -1 with 1 on the left, 1
        // with 0 on the right.
        EXPECT_FLOAT_EQ(engine->scene.runner->transform->localScale.x, left ? -1 : 1) << what;
        EXPECT_FLOAT_EQ(engine->scene.runnerSkinRenderer->material()->GetFloat("_MirrorX"),
                        left ? 1 : 0);
        Vector2 button = FieldSetupPanel::Instance()
                             ->bowlerSideButton->GetComponent<RectTransform>()
                             ->anchoredPosition;
        // The button's x follows the side and its y the type alone: fast gives -450, spin and
        // medium both give -250.
        EXPECT_FLOAT_EQ(button.x, left ? 20 : -20) << what;
        EXPECT_FLOAT_EQ(button.y, std::string(r.type) == "fast" ? -450 : -250) << what;
    }
}

// An unknown hand or side must end the call before anything is placed, rather than fall back to a
// default stand. Each half spoils one text and keeps the other valid.
TEST_F(BowlerPlacementTest, UnknownSideOrHandStopsEarly) {
    Vector3 bowler = At(engine->scene.bowler);
    engine->cycle.currentBowlerHand = "either";
    engine->cycle.bowlerSide = "left";
    engine->PlaceBowlerForSide();
    EXPECT_EQ(At(engine->scene.bowler), bowler);
    // The hand is made valid again, so the unknown side is the only reason left to stop.
    engine->cycle.currentBowlerHand = "right";
    engine->cycle.bowlerSide = "middle";
    Vector3 release = At(engine->scene.ballOriginGO);
    engine->PlaceBowlerForSide();
    EXPECT_EQ(At(engine->scene.ballOriginGO), release);
}

class SideChangeTest : public EngineSceneTest {
protected:
    // Brings a user-bowled delivery to the moment when a switch is allowed. The arm is set before
    // Bowl so the delivery starts with it, and a failed assertion here keeps the test body from
    // running.
    void SetUp() override {
        EngineSceneTest::SetUp();
        GameState::bowlerHand = "right";
        UserBowls();
        Bowl();
        Frames(20);  // the zoom has landed: the window is open
        ASSERT_TRUE(engine->placement.record.sideChangeAllowed);
        // Forced after the delivery has begun, so the tests start from the right whatever side
        // Bowl chose.
        engine->cycle.bowlerSide = "right";
    }
    std::string StripText() { return Scoreboard::Instance()->lastBowlSpeed->text; }
};

TEST_F(SideChangeTest, ArrowKeysSwitchAfterAFifthOfASecond) {
    Input::InjectKeyDown(KeyCode::RightArrow);  // already on the right: nothing
    Frames(1);
    Input::InjectKeyUp(KeyCode::RightArrow);
    Frames(20);
    EXPECT_EQ(engine->cycle.bowlerSide, "right");
    Input::InjectKeyDown(KeyCode::LeftArrow);
    Frames(1);
    Input::InjectKeyUp(KeyCode::LeftArrow);
    // With the frame of the press this makes seven frames, still too early for the switch; ten
    // more take it past the delay.
    Frames(6);
    EXPECT_EQ(engine->cycle.bowlerSide, "right");
    Frames(10);
    EXPECT_EQ(engine->cycle.bowlerSide, "left");
    EXPECT_EQ(StripText(), "Bowling over the wicket");
    // The stand of a right-arm fast bowler on the left in the table above, so the switch also
    // placed him again and did not just change the text.
    EXPECT_FLOAT_EQ(At(engine->scene.bowler).x, -0.6f);
}

// Two conditions guard the switch, and each is broken alone: first the window is closed with the
// user bowling, then it is open with the user batting.
TEST_F(SideChangeTest, ClosedWindowOrComputerBowlerChangesNothing) {
    engine->BlockBowlerSideChange();
    engine->ActivateBowlerSideChangeViaUI();
    Frames(20);
    EXPECT_EQ(engine->cycle.bowlerSide, "right");
    // The umpire turns as soon as a switch is accepted, so an unchanged scale shows that the
    // request was refused, not merely delayed.
    EXPECT_FLOAT_EQ(engine->scene.mainUmpire->transform->localScale.x, 1);

    engine->placement.record.sideChangeAllowed = true;
    UserBats();
    engine->ActivateBowlerSideChangeViaUI();
    Frames(20);
    EXPECT_EQ(engine->cycle.bowlerSide, "right");
    EXPECT_FLOAT_EQ(engine->scene.mainUmpire->transform->localScale.x, 1);
}

TEST_F(SideChangeTest, ButtonSwitchesAndTurnsTheUmpire) {
    FieldSetupPanel::Instance()->BowlerSideChangeClicked();
    // Checked before any frame runs: the umpire turns on the click itself, while the side waits
    // for the delay.
    EXPECT_FLOAT_EQ(engine->scene.mainUmpire->transform->localScale.x, -1);
    Frames(15);
    EXPECT_EQ(engine->cycle.bowlerSide, "left");
    // Changing the arm between the clicks makes the second text depend on arm and side together:
    // right arm from the left and left arm from the right both read as over the wicket.
    engine->cycle.currentBowlerHand = "left";
    FieldSetupPanel::Instance()->BowlerSideChangeClicked();
    EXPECT_FLOAT_EQ(engine->scene.mainUmpire->transform->localScale.x, 1);
    Frames(15);
    EXPECT_EQ(engine->cycle.bowlerSide, "right");
    EXPECT_EQ(StripText(), "Bowling over the wicket");  // left arm from the right
}

TEST_F(SideChangeTest, ArcadeSixesSetsTheSideFromTheStrikersHand) {
    GameState::gameMode = 6;
    UserBats();
    // Set before Bowl, which picks the side from it: a left-handed striker gives "right", a
    // right-handed one "left".
    GameState::teams[0].players[0].batting.battingHand = "L";
    Bowl();
    EXPECT_EQ(engine->cycle.bowlerSide, "right");
    GameState::teams[0].players[0].batting.battingHand = "R";
    Bowl();
    EXPECT_EQ(engine->cycle.bowlerSide, "left");
}
