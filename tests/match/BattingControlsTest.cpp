// The batting panel: one run request per tap with a second's lock-out, the shot style kept from
// match to match without starting a run, and the lofted button shut by the loft meter.
#include <gtest/gtest.h>

#include <memory>

#include "match/BattingControls.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/ui/Button.h"
#include "scenes/MatchCanvas.h"
#include "state/GameState.h"
#include "support/RuntimeTest.h"
#include "support/TempDataDir.h"

namespace {

class BattingControlsTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        dataDir = std::make_unique<TempDataDir>();
        GameState::Reset();
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        GameState::teams.clear();
        dataDir.reset();
    }
    // The match canvas built and on its first frame (the panel takes its style then).
    BattingControls& Panel() {
        MatchCanvas::Build();
        Frames(1);
        return *BattingControls::Instance();
    }
    std::unique_ptr<TempDataDir> dataDir;
};

TEST_F(BattingControlsTest, TheRunButtonTakesOneTapASecond) {
    BattingControls& panel = Panel();
    panel.StartCoroutine(panel.EnableRun(true));
    EXPECT_TRUE(panel.RunBtn->gameObject->activeSelf());
    EXPECT_FALSE(panel.RunAllowed());  // not within its first moment
    Frames(1);
    ASSERT_TRUE(panel.RunAllowed());

    struct Tap {
        float after;  // seconds since the last tap
        bool accepted;
    };
    for (Tap t : {Tap{0.0f, true}, Tap{0.5f, false}, Tap{0.6f, true}, Tap{1.1f, true}}) {
        Frames(static_cast<int>(t.after * 60.0f));
        bool allowed = panel.RunAllowed();
        panel.RunClicked();
        EXPECT_EQ(allowed, t.accepted) << t.after;
        EXPECT_FALSE(panel.RunAllowed());
    }
    panel.StartCoroutine(panel.EnableRun(false));
    EXPECT_FALSE(panel.RunBtn->gameObject->activeSelf());
}

// Choosing lofted is kept for the next match and is never a run request; grounded likewise.
TEST_F(BattingControlsTest, TheShotStyleIsKeptForTheNextMatch) {
    {
        BattingControls& panel = Panel();
        EXPECT_FALSE(panel.lofted);
        panel.StartCoroutine(panel.EnableRun(true));
        Frames(1);
        panel.LoftedButtonClicked();
        EXPECT_TRUE(panel.lofted);
        EXPECT_TRUE(GameState::loftedShots);
        EXPECT_TRUE(panel.RunAllowed());  // no run was asked for
        EXPECT_FALSE(panel.LoftBtn->interactable);
        EXPECT_TRUE(panel.GroundedBtn->interactable);
    }
    EXPECT_EQ(Prefs::GetInt(BattingControls::loftedKey), 1);
    Runtime::Get().Reset();
    {
        BattingControls& panel = Panel();
        EXPECT_TRUE(panel.lofted);
        panel.GroundedButtonClicked();
        EXPECT_FALSE(panel.lofted);
    }
    EXPECT_EQ(Prefs::GetInt(BattingControls::loftedKey), 0);
}

TEST_F(BattingControlsTest, TheLoftMeterShutsTheLoftedButtonUntilFull) {
    BattingControls& panel = Panel();
    GameState::teams.assign(1, TeamRecord{});
    GameState::teams[0].players.resize(2);
    GameState::BattingTeamIndex = 0;
    struct Case {
        int mode;
        float meter;
        bool open;
    };
    for (Case c : {Case{GameMode::testMatch, 99.9f, false}, Case{GameMode::testMatch, 100.0f, true},
                   Case{GameMode::quickMatch, 30.0f, true}}) {
        GameState::gameMode = c.mode;
        GameState::teams[0].players[1].LoftMeterFill = c.meter;
        panel.LoftMeterFill(1);
        EXPECT_EQ(panel.LoftBtn->interactable, c.open) << c.mode << " " << c.meter;
    }
}

}  // namespace
