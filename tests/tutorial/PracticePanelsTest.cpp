// The practice bowling panel's hand-over for the practice bowler (whatever the last match left
// in the game state), the batting panel's lofted choice and perfect zone.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/ui/Button.h"
#include "tutorial/PracticeFixture.h"
#include "tutorial/TutorialBattingControls.h"
#include "tutorial/TutorialBowlingControls.h"

namespace {

// The values the panel handed over once the delivery has started.
struct HandOver {
    // Copied from GameState::userBowlAngle; the delivery's turnAngle comes out as 0.4 of it.
    float spin;
    // Copied from GameState::userBowlSwing, where 2 stands for no swing.
    float swing;
    bool spinMeter;
};

class PracticePanelsTest : public PracticeTest {
protected:
    // Loads the scene afresh with this bowler set before its first frame. The game state is not
    // reset here, so whatever a test put there beforehand plays the part of the last match's
    // leftovers.
    HandOver Bowl(const std::string& type, const std::string& hand) {
        LoadPractice([&](TutorialManager& e) {
            e.currentBowlerType = type;
            e.currentBowlerHand = hand;
        });
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value; after a timeout the values are still read and returned.
        EXPECT_TRUE(RunUntil([&] { return engine->action == PracticeAction::bowlingStarted; }, 1));
        auto* panel = TutorialBowlingControls::Instance();
        return {GameState::userBowlAngle, GameState::userBowlSwing,
                panel->SpinBallAngle->activeSelf()};
    }
};

// A match left a left-arm spinner's style, hand and values; practice bowls its own bowler.
TEST_F(PracticePanelsTest, ThePracticeBowlersOwnStyleDecidesTheDelivery) {
    // The expected values are read back from the panel, so the checks hold whatever each seed
    // draws.
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        Random::InitState(seed);
        GameState::bowlerTypeCode = 1;
        GameState::bowlerHand = "left";
        GameState::userBowlAngle = 6.0f;
        GameState::userBowlSwing = 0.0f;
        HandOver pace = Bowl("fast", "left");
        EXPECT_FALSE(pace.spinMeter);
        EXPECT_EQ(pace.spin, 0.0f) << "no spin left over from the match";
        EXPECT_EQ(pace.swing, static_cast<float>(TutorialBowlingControls::Instance()->swingIndex));
        // The swing is centred on 2: a value of 2 gives 0, and 4 would give (4 - 2) * 0.75 = 1.5.
        EXPECT_EQ(engine->ball.flight.swingAmount, (pace.swing - 2.0f) * 0.75f);

        // The leftovers now contradict the spinner: a pace style and a swing of 4, which must come
        // back as the neutral 2.
        GameState::bowlerTypeCode = 0;
        GameState::userBowlSwing = 4.0f;
        HandOver spin = Bowl("spin", "right");
        EXPECT_TRUE(spin.spinMeter) << "even with a pace style in the game state";
        EXPECT_EQ(spin.swing, 2.0f);
        // A right-arm spinner's needle turns 0 .. -25 degrees: read back as 335 .. 359 or 0.
        float z = TutorialBowlingControls::Instance()->SpinBall->transform->localEulerAngles().z;
        float a = std::fmod(z + 360.0f, 360.0f);
        // Undoes the wrap of a negative angle: a needle at -20 reads 340, and 360 - 340 gives a
        // turn of 20. That means a spin of 20 / 4 = 5 and a turnAngle of 5 * 0.4 = 2.
        float turn = a >= 300.0f ? 360.0f - a : a;
        EXPECT_LE(turn, 25.5f);
        EXPECT_NEAR(spin.spin, turn / 4.0f, 1e-3f);
        EXPECT_NEAR(engine->ball.flight.turnAngle, spin.spin * 0.4f, 1e-4f);
        EXPECT_EQ(engine->ball.flight.swingAmount, 0.0f);
    }
}

TEST_F(PracticePanelsTest, AnUnknownBowlerIsARightArmPaceBowlerAndSaysSo) {
    // Has to exist before Bowl, since the bowler is checked while the scene loads and starts.
    LogCapture log;
    HandOver h = Bowl("googly", "both");
    EXPECT_EQ(engine->currentBowlerType, "fast");
    EXPECT_EQ(engine->currentBowlerHand, "right");
    EXPECT_FALSE(h.spinMeter);
    EXPECT_EQ(h.spin, 0.0f);
    EXPECT_TRUE(log.Contains("googly"));
    EXPECT_TRUE(log.Contains("both"));
}

TEST_F(PracticePanelsTest, InTheArcadeModeAPaceBallNeitherSwingsNorTurns) {
    // Set once, as loading the scene leaves the game mode alone. Outside this mode a pace ball's
    // swing follows the panel's value.
    GameState::gameMode = GameMode::arcadeSixes;
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        Random::InitState(seed);
        Bowl("medium", "right");
        EXPECT_EQ(engine->ball.flight.swingAmount, 0.0f);
        EXPECT_EQ(engine->ball.flight.turnAngle, 0.0f);
    }
}

TEST_F(PracticePanelsTest, TheLoftedChoiceAndThePerfectZone) {
    LoadPractice();
    auto* batting = TutorialBattingControls::Instance();
    EXPECT_FALSE(batting->lofted);
    batting->LoftedButtonClicked();
    EXPECT_TRUE(batting->GetPowerIconStatus());
    EXPECT_TRUE(GameState::loftedShots);
    // The chosen button is the one that can't be pressed, so the two buttons also show which
    // choice is in force.
    EXPECT_FALSE(batting->LoftBtn->interactable);
    EXPECT_TRUE(batting->GroundedBtn->interactable);
    batting->GroundedButtonClicked();
    EXPECT_FALSE(batting->lofted);
    EXPECT_TRUE(batting->LoftBtn->interactable);

    struct Case {
        const char* level;
        float window;
        float scale;
        // Half-width of the perfect zone in meter units: a value of 4 means a verdict of PERFECT
        // from -4 to 4.
        int perfect;
    };
    // The rows run on one panel without a reload, so each update must set the zone outright and
    // not build on the last. In these rows the perfect value is 20 times the scale rounded up:
    // 0.12 gives 2.4, hence 3.
    for (Case c : {Case{"hard", 100, 0.2f, 4}, {"easy", 10, 0.12f, 3}, {"medium", 60, 0.18f, 4}}) {
        GameState::difficultyMode = c.level;
        batting->UpdateBatsmanTiming(c.window);
        EXPECT_NEAR(batting->perfectRegion->transform->localScale.x, c.scale, 1e-5f) << c.level;
        EXPECT_EQ(batting->btmPerfectValue, c.perfect) << c.level;
    }
}

}  // namespace
