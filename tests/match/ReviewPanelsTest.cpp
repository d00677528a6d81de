// The edge-review offer on the match scene with its controller: a caught-behind result parked
// behind the offer, the real-time count-down the player sees, declining (the umpire's call is
// scored) and taking (one review spent, once, however often the button is hit).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameEngine.h"
#include "engine/Reviews.h"
#include "match/GameCore.h"
#include "match/ReviewSystemPanel.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/GameScene.h"
#include "state/BallResult.h"
#include "support/HeadlessMatch.h"
#include "support/RuntimeTest.h"

namespace {

class ReviewPanelsTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        dataDir = std::make_unique<TempDataDir>();
        ASSERT_TRUE(headless::SetUpQuickMatch(CRICKET_TEST_DATA "/match_squads.xml", 3, false));
        engine = GameScene::Build();
        ASSERT_TRUE(engine && engine->sceneReady);
        // The first ball asked for: the controller is waiting for a result.
        ASSERT_TRUE(headless::PlayEngineUntil(*engine, BallAction::zoomToBowler, 60 * 20));
        ASSERT_EQ(engine->action, BallAction::zoomToBowler);
        panel = ReviewSystemPanel::Instance();
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override {
        Time::timeScale = 1.0f;
        RuntimeTest::TearDown();
        dataDir.reset();
    }

    // The keeper's catch reported with the umpire's first call while `asker` ("user" or
    // "computer") may review it: the controller parks it and opens the offer.
    void ReportCaughtBehind(const std::string& call, const std::string& asker) {
        Reviews& r = engine->reviews;
        r.UltraEdgeCutscenePlaying = true;
        r.UserCanAskReview = asker == "user";
        r.AiCanAskReview = asker == "computer";
        r.state.umpireAnimationPlayed = true;
        r.UmpireInitialDecision = call;
        const int striker = GameState::StrikerIndex;
        const bool out = call == "out";
        GameCore::Instance()->UpdateCurrentBall(1, 1, 0, 0, striker, out ? 1 : 0,
                                                out ? WicketKind::caughtBehind : 0,
                                                GameState::CurrentBowlerIndex, 0, striker, false);
    }
    std::string TimerText() const { return panel->timerText->text; }
    // The timer's texts as they change, over `seconds` of real time.
    std::vector<std::string> WatchTimer(float seconds) {
        std::vector<std::string> seen{TimerText()};
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            Frames(1);
            if (TimerText() != seen.back()) seen.push_back(TimerText());
        }
        return seen;
    }

    std::unique_ptr<TempDataDir> dataDir;
    GameEngine* engine = nullptr;
    ReviewSystemPanel* panel = nullptr;
};

}  // namespace

// The result waits behind the offer with the game frozen; the count-down runs on real time:
// "7" as it opens, then 5, 4, 3, 2, 1. A computer reviewer ends it with "0" and takes the
// review; the user letting it run out declines it.
TEST_F(ReviewPanelsTest, TheCountDownAndWhoDecidesWhenItEnds) {
    struct Case {
        const char* asker;
        std::vector<std::string> texts;
        bool taken;
    };
    const Case cases[] = {
        {"computer", {"7", "5", "4", "3", "2", "1", "0"}, true},
        {"user", {"7", "5", "4", "3", "2", "1"}, false},
    };
    for (const Case& c : cases) {
        TeamRecord& batting = *GameCore::BattingTeam();
        const int balls = batting.currentMatchBalls;
        ReportCaughtBehind("notout", c.asker);
        ASSERT_TRUE(panel->Panel->activeSelf()) << c.asker;
        EXPECT_EQ(Time::timeScale, 0.0f);
        EXPECT_EQ(batting.currentMatchBalls, balls) << "scored before the review";
        EXPECT_EQ(panel->yesBtn->activeSelf(), std::string(c.asker) == "user");

        EXPECT_EQ(WatchTimer(5.5f), c.texts) << c.asker;
        EXPECT_FALSE(panel->Panel->activeSelf());
        EXPECT_EQ(GameState::replayLocked, c.taken) << c.asker;
        // Declined: the ball is scored now, once; taken: it waits for the review.
        EXPECT_EQ(batting.currentMatchBalls, balls + (c.taken ? 0 : 1)) << c.asker;
        GameState::replayLocked = GameState::replaysEnabled = false;
        engine->reviews.edgeReviewRunning = false;
        engine->reviews.UltraEdgeCutscenePlaying = false;
    }
}

// The computer announces its review a few seconds into the count-down.
TEST_F(ReviewPanelsTest, TheComputerSaysItAsksForTheReview) {
    ReportCaughtBehind("out", "computer");
    Frames(60);
    EXPECT_EQ(panel->AiReviewText->text, "Please wait... Check to review umpire's decision");
    Frames(150);
    const TeamRecord* them = GameState::Team(GameState::opponentTeamIndex);
    EXPECT_EQ(panel->AiReviewText->text,
              GameState::ToUpperCase(them->name.value_or("")) + " HAS ASKED FOR REVIEW");
}

// Declining scores the umpire's first call: a wicket when he gave it out, none when not.
TEST_F(ReviewPanelsTest, DecliningScoresTheUmpiresCall) {
    for (const char* call : {"out", "notout"}) {
        TeamRecord& batting = *GameCore::BattingTeam();
        const int wickets = batting.currentMatchWickets;
        const int balls = batting.currentMatchBalls;
        ReportCaughtBehind(call, "user");
        panel->NoBtnClicked();
        EXPECT_EQ(Time::timeScale, 1.0f);
        EXPECT_FALSE(engine->reviews.UltraEdgeCutscenePlaying);
        EXPECT_EQ(batting.currentMatchWickets, wickets + (std::string(call) == "out" ? 1 : 0))
            << call;
        EXPECT_EQ(batting.currentMatchBalls, balls + 1) << call;
        panel->NoBtnClicked();  // a second tap scores nothing more
        EXPECT_EQ(batting.currentMatchBalls, balls + 1) << call;
    }
}

// Taking the review spends one at once, however often yes is hit or the time then runs out,
// never going below none; the count-down stops with it.
TEST_F(ReviewPanelsTest, TakingSpendsOneReviewOnce) {
    struct Case {
        int before;
        int after;
    };
    for (Case c : {Case{2, 1}, Case{0, 0}}) {
        GameState::replayLocked = GameState::replaysEnabled = false;
        ReportCaughtBehind("out", "user");
        TeamRecord& mine = *GameState::Team(GameState::myTeamIndex);
        mine.reviewsLeft = c.before;
        ASSERT_EQ(panel->TeamIndex, GameState::myTeamIndex);
        panel->YesBtnClicked();
        panel->YesBtnClicked();
        EXPECT_EQ(mine.reviewsLeft, c.after) << c.before;
        EXPECT_TRUE(GameState::replayLocked);
        EXPECT_TRUE(engine->reviews.edgeReviewRunning);
        EXPECT_FALSE(Tween::IsTweening(panel->timeFill));
        const std::string shown = TimerText();
        panel->NoBtnClicked();  // the count-down's end, had it not been stopped
        EXPECT_EQ(mine.reviewsLeft, c.after);
        EXPECT_EQ(TimerText(), shown);
        engine->reviews.edgeReviewRunning = false;
    }
}
