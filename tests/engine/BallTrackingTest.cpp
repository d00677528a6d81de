// The ball-tracking review of a leg-before decision on the real match scene: who is offered it,
// the rows the tracked replay fills by where the ball pitched, met the pad and would have gone
// on, the umpire's final word, the review spent or kept, and the ball reported once.
#include <gtest/gtest.h>

#include "engine/BallContact.h"
#include "engine/BowlerEnd.h"
#include "engine/DeliveryMarker.h"
#include "engine/EngineFixture.h"
#include "engine/Reviews.h"
#include "match/DRSCameraMovement.h"
#include "match/DRSPanel.h"
#include "platform/render/Camera.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Text.h"

namespace {

class BallTrackingTest : public EngineSceneTest {
protected:
    EngineScene& S() { return engine->scene; }
    Reviews& R() { return engine->reviews; }
    DRSPanel& Panel() { return *DRSPanel::Instance(); }
    std::string Row(int row) { return Panel().DRSResultUIText[row]->text; }
    bool RowShown(int row) { return Panel().DRSResultUIPanel[row]->activeSelf(); }
    void PlaceBall(float x, float y, float z) { S().ball->transform->SetPosition({x, y, z}); }

    // A spin ball (fielder 10 takes over at the pads at once) that meets the pad low and
    // straight, having pitched in line: given out, unless `notOut`.
    void PaddedBall(bool userBats, bool notOut = false) {
        DeliveryHarness& b = *ball;
        b.setUp.userBats = userBats;
        GameState::BattingTeamIndex = userBats ? 0 : 1;
        GameState::BowlingTeamIndex = userBats ? 1 : 0;
        GameState::bowlerTypeCode = 1;
        ASSERT_TRUE(b.Deliver());
        ASSERT_TRUE(b.RunUntil([&] { return S().ball->transform->position().z > 7.0f; }, 300));
        Vector3 p = S().ball->transform->position();
        S().ball->transform->SetPosition({p.x, 0.5f, p.z});
        Vector3 spot = S().ballSpotAtStump->transform->position();
        S().ballSpotAtStump->transform->SetPosition({notOut ? 0.15f : 0.05f, spot.y, spot.z});
        engine->flight.state.pitchedInLine = true;
        engine->flight.state.bounceCount = 1;
        engine->contact.record.contactZ = S().ballRayCastReferenceGOTransform->position().z;
        engine->contact.OnBallContact(S().leftLowerLegObject);
        ASSERT_EQ(engine->contact.lbwGivenOut, !notOut);
    }
    // Runs until the offer is open (2 s after the verdict) or the ball goes on without one.
    bool RunToOffer() {
        return ball->RunUntil([&] { return Panel().holder->activeSelf(); }, 60 * 8);
    }
    // Yes on the panel and the replay the controller would then start.
    void TakeReview() {
        Panel().YesBtnClicked();
        engine->ShowReplay();
    }
};

// The offer goes to the side the decision went against, and only while it has reviews left;
// the user is asked on his own page, the computer waits on its own.
TEST_F(BallTrackingTest, TheOfferGoesToTheSideTheDecisionWentAgainst) {
    struct Case {
        bool userBats, notOut;
        int userReviews, computerReviews;
        bool userAsked;  // the user's page is shown
        int calledByBatting;
    } cases[] = {
        {true, false, 2, 2, true, 1},     // the user given out reviews
        {false, true, 2, 2, true, 0},     // the user's appeal turned down: he reviews
        {true, false, 0, 2, false, -1},   // the user has none left: nobody is asked
        {false, false, 2, 0, false, -1},  // the computer given out with none left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.userBats << c.notOut << c.userReviews);
        GameState::teams[0].reviewsLeft = c.userReviews;
        GameState::teams[1].reviewsLeft = c.computerReviews;
        PaddedBall(c.userBats, c.notOut);
        const bool offered = RunToOffer();
        EXPECT_EQ(offered, c.userAsked);
        if (offered) {
            EXPECT_TRUE(Panel().userReviewPanel->activeSelf());
            EXPECT_EQ(R().drsCalledByBattingTeam, c.calledByBatting);
            EXPECT_EQ(R().drsCalledByUser, 1);
            Panel().NoBtnClicked();
        }
        auto r = ball->RunBall(60 * 20);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->isWicket == 1, !c.notOut);
        EXPECT_FALSE(R().canShowDRS);
    }
}

// The computer with a review left weighs it on two draws: given out on a ball that pitched
// outside the line well off the middle it asks nine times in ten or more.
TEST_F(BallTrackingTest, TheComputerBatsmanNearlyAlwaysReviewsABallPitchedOutsideTheLine) {
    GameState::teams[1].reviewsLeft = 2;
    GameState::BattingTeamIndex = 1;
    GameState::BowlingTeamIndex = 0;
    engine->contact.lbwGivenOut = true;
    engine->flight.state.pitchedInLine = false;
    PlaceBall(0.2f, 0.3f, 9.0f);
    int asked = 0;
    for (int n = 0; n < 200; ++n) {
        engine->action = BallAction::waiting;
        R().canShowDRS = true;
        R().WaitForReview();
        if (R().drsCalledByUser == 0 && R().canAiGoForDRS) ++asked;
        Panel().CancelInvoke();
    }
    EXPECT_GE(asked, 170);
    EXPECT_EQ(R().drsCalledByBattingTeam, 1);
}

// The pitching row by where the ball bounced, for either hand: in line and outside off count,
// outside leg stops the tracking there and rules the leg before out.
TEST_F(BallTrackingTest, ThePitchingRowByLineAndHand) {
    struct Case {
        float x;
        const char* hand;
        const char* text;
        bool counts;
    } cases[] = {
        {0.0f, "right", "IN-LINE", true},       {0.139f, "right", "IN-LINE", true},
        {-0.14f, "right", "OUTSIDE OFF", true}, {0.14f, "right", "OUTSIDE LEG", false},
        {0.14f, "left", "OUTSIDE OFF", true},   {-0.2f, "left", "OUTSIDE LEG", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.hand);
        engine->cycle.currentBatsmanHand = c.hand;
        engine->delivery.record.fullTossMode = false;
        R().trackingVerdictFlag = true;
        R().bDRSPitchingOutsideLeg = false;
        R().drsCount = 1;
        engine->flight.state.bounceCount = 0;
        PlaceBall(c.x, 0.1f, 3.0f);
        R().SetDRSReplayUI();
        EXPECT_EQ(R().drsCount, 1) << "the row waits for the bounce";
        engine->flight.state.bounceCount = 1;
        R().SetDRSReplayUI();
        EXPECT_EQ(Row(1), c.text);
        EXPECT_EQ(R().pitchingCounts, c.counts);
        EXPECT_EQ(R().trackingVerdictFlag, c.counts);
        EXPECT_EQ(R().bDRSPitchingOutsideLeg, !c.counts);
        EXPECT_EQ(R().drsCount, c.counts ? 2 : 4);
    }
}

// The wickets row at the stumps: hitting below 0.775 within 0.13 of the middle, umpire's call
// up to 0.817 and 0.171 (the decision on the field stands), missing beyond.
TEST_F(BallTrackingTest, TheWicketsRowThresholds) {
    struct Case {
        float x, y;
        bool givenOut;
        const char* text;
        bool umpiresCall, verdict;
    } cases[] = {
        {0.0f, 0.5f, false, "HITTING", false, true},
        {0.129f, 0.775f, false, "HITTING", false, true},
        {0.13f, 0.5f, true, "UMPIRE'S CALL", true, true},
        {0.171f, 0.817f, false, "UMPIRE'S CALL", true, false},
        {0.0f, 0.8f, true, "UMPIRE'S CALL", true, true},
        {0.172f, 0.5f, true, "MISSING", false, false},
        {0.0f, 0.818f, true, "MISSING", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y);
        R().record.recordedUmpiresCall = c.givenOut;
        R().trackingVerdictFlag = true;
        R().umpiresCallResult = false;
        R().drsCount = 2;
        PlaceBall(c.x, c.y, 9.9f);
        R().SetDRSReplayUI();
        EXPECT_EQ(R().drsCount, 2) << "the row waits for the stumps";
        PlaceBall(c.x, c.y, Reviews::wicketsRowZ);
        R().SetDRSReplayUI();
        EXPECT_EQ(Row(3), c.text);
        EXPECT_EQ(R().umpiresCallResult, c.umpiresCall);
        EXPECT_EQ(R().trackingVerdictFlag, c.verdict);
        EXPECT_EQ(R().drsCount, 3);
    }
}

// The impact row where the ball met the pad: in line counts, outside leg does not, the margin
// between is umpire's call and counts; outside off counts only when no shot was offered, and
// with a shot the wickets row stays empty.
TEST_F(BallTrackingTest, TheImpactRowByLineHandAndShot) {
    struct Case {
        float x;
        const char* hand;
        const char* shot;
        const char* text;
        bool counts, offSideWithShot;
    } cases[] = {
        {0.05f, "right", "bt6Defense", "IN-LINE", true, false},
        {-0.12f, "right", "bt6Leave", "OUTSIDE OFF", true, false},
        {-0.12f, "right", "bt6Defense", "OUTSIDE OFF", false, true},
        {0.12f, "left", "bt6CoverDrive", "OUTSIDE OFF", false, true},
        {0.13f, "right", "bt6Defense", "UMPIRE'S CALL", true, false},
        {0.16f, "right", "bt6Defense", "OUTSIDE LEG", false, false},
        {-0.2f, "left", "bt6Leave", "OUTSIDE LEG", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.hand << " " << c.shot);
        engine->cycle.currentBatsmanHand = c.hand;
        engine->shot.batsmanAnimation = c.shot;
        R().trackingVerdictFlag = true;
        Panel().DRSResultUIPanel[4]->SetActive(false);
        PlaceBall(c.x, 0.4f, 9.0f);
        R().ProcessOnImpact();
        EXPECT_TRUE(S().impactBall->activeSelf());
        EXPECT_EQ(Row(2), c.text);
        EXPECT_EQ(R().impactCounts, c.counts);
        EXPECT_EQ(R().trackingVerdictFlag, c.counts);
        EXPECT_EQ(R().impactOffSideWithAttemptedShot, c.offSideWithShot);
        EXPECT_EQ(RowShown(4), c.offSideWithShot);

        // The wickets row that follows stays empty after an attempted shot outside off.
        Panel().DRSResultUIText[3]->text.clear();
        R().drsCount = 2;
        PlaceBall(0.0f, 0.5f, Reviews::wicketsRowZ);
        R().SetDRSReplayUI();
        EXPECT_EQ(Row(3).empty(), c.offSideWithShot);
    }
}

// A pad impact outside leg has ruled the leg before out: umpire's call on the stumps keeps the
// decision on the field only as far as the rows before it allow.
TEST_F(BallTrackingTest, UmpiresCallOnTheStumpsCannotUndoAnImpactOutsideLeg) {
    engine->cycle.currentBatsmanHand = "right";
    R().record.recordedUmpiresCall = true;
    R().trackingVerdictFlag = true;
    PlaceBall(0.2f, 0.4f, 9.0f);
    R().ProcessOnImpact();
    ASSERT_FALSE(R().trackingVerdictFlag);
    R().drsCount = 2;
    PlaceBall(0.15f, 0.8f, Reviews::wicketsRowZ);
    R().SetDRSReplayUI();
    EXPECT_EQ(Row(3), "UMPIRE'S CALL");
    EXPECT_FALSE(R().trackingVerdictFlag);
}

// The whole review, through the replay, on balls of several seeds: the user given out takes
// it; the tracked ball fills the rows until it pitches outside leg (the view from above the
// pitch) or reaches the stumps (the stump views), the umpire has the final word, the review is
// spent only when it failed and not on umpire's call, and the ball is reported once with the
// verdict. Everything the review changed is put back.
TEST_F(BallTrackingTest, AReviewTakenRunsTheTrackedReplayAndReportsOnce) {
    auto* camera = DRSCameraMovement::Instance();
    int toStumps = 0, toPitchTop = 0;
    for (uint32_t seed : {12345u, 7u, 21u, 40u, 77u, 90u}) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        for (Text* row : Panel().DRSResultUIText)
            row->text.clear();
        GameState::teams[0].reviewsLeft = 2;
        PaddedBall(true);
        ASSERT_TRUE(RunToOffer());
        TakeReview();
        EXPECT_EQ(R().drsCalledByBattingTeam, 1);
        EXPECT_TRUE(GameState::replayLocked);
        EXPECT_TRUE(engine->replays.replayMode);
        ASSERT_TRUE(
            ball->RunUntil([&] { return Panel().DRSResultUIHolder->activeSelf(); }, 60 * 20))
            << "the review camera never fixed at the crease";
        EXPECT_EQ(Row(0), "OUT");
        EXPECT_TRUE(camera->reviewCamera->enabled());
        EXPECT_TRUE(S().drsRedTrail->gameObject->activeSelf());
        bool stumps = false, pitchTop = false;
        ball->RunUntil(
            [&] {
                stumps = stumps || camera->impactsShown;
                pitchTop = pitchTop || camera->pitchTopShown;
                return engine->cycle.reported.has_value();
            },
            60 * 40);
        auto r = engine->cycle.reported;
        ASSERT_TRUE(r) << "drsCount " << R().drsCount;
        EXPECT_NE(stumps, pitchTop) << "one way to the end of the tracking";
        if (pitchTop) {
            EXPECT_EQ(Row(1), "OUTSIDE LEG");
        }
        toStumps += stumps;
        toPitchTop += pitchTop;

        const bool out = r->isWicket == 1;
        if (out) {
            EXPECT_EQ(r->wicketType, WicketKind::legBefore);
            EXPECT_EQ(r->batsmanOut, GameState::StrikerIndex);
        }
        if (pitchTop) {
            EXPECT_FALSE(out) << "pitched outside leg: never out";
        }
        EXPECT_EQ(GameState::teams[0].reviewsLeft, out && !R().umpiresCallResult ? 1 : 2);

        EXPECT_FALSE(GameState::replayLocked);
        EXPECT_FALSE(GameState::replaysEnabled);
        EXPECT_FALSE(Panel().DRSreplay);
        EXPECT_FALSE(engine->replays.replayMode);
        EXPECT_FALSE(camera->reviewCamera->enabled());
        EXPECT_FALSE(S().drsRedTrail->gameObject->activeSelf());
        EXPECT_FALSE(S().drsBlueTrail->gameObject->activeSelf());
        EXPECT_FALSE(S().impactBall->activeSelf());
        EXPECT_EQ(R().drsCount, 0);
        EXPECT_TRUE(R().trackingVerdictFlag);
        EXPECT_EQ(R().drsCalledByBattingTeam, -1);
        EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);

        // Nothing more is reported for the ball.
        engine->cycle.reported.reset();
        ball->Frames(60 * 3);
        EXPECT_FALSE(engine->cycle.reported.has_value());
    }
    std::printf("to the stumps %d, above the pitch %d\n", toStumps, toPitchTop);
    EXPECT_GT(toStumps, 0);
}

// The umpire's final word by who reviewed and what the tracking found: a failed review is
// spent unless the stumps were umpire's call; a reversed one is kept.
TEST_F(BallTrackingTest, TheFinalWordSpendsOnlyAFailedReview) {
    struct Case {
        int calledByBatting;
        bool givenOut, verdict, umpiresCall;
        const char* clip;
        bool reportedOut;
        int reviewsLeft;
    } cases[] = {
        {1, true, true, false, "DRS_Out", true, 1},
        {1, true, true, true, "DRS_Out", true, 2},
        {1, true, false, false, "DRS_SorryNotOut", false, 2},
        {0, false, false, false, "DRS_NotOut", false, 1},
        {0, false, false, true, "DRS_NotOut", false, 2},
        {0, false, true, false, "DRS_SorryOut", true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        GameState::teams[0].reviewsLeft = GameState::teams[1].reviewsLeft = 2;
        const int reviewer =
            c.calledByBatting == 1 ? GameState::BattingTeamIndex : GameState::BowlingTeamIndex;
        engine->cycle.reported.reset();
        R().drsCalledByBattingTeam = c.calledByBatting;
        R().record.recordedUmpiresCall = c.givenOut;
        R().trackingVerdictFlag = c.verdict;
        R().umpiresCallResult = c.umpiresCall;
        R().showUmpireAfterDrs();
        EXPECT_TRUE(S().mainUmpireAnimation->IsPlaying(c.clip));
        EXPECT_EQ(GameState::teams[static_cast<std::size_t>(reviewer)].reviewsLeft, c.reviewsLeft);
        auto r = ball->RunBall(60 * 10);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->isWicket == 1, c.reportedOut);
    }
}

// The offer's count-down on game time, 2 s after it is asked for: 6, 5 ... 1 a second apart;
// the user who lets it run out has declined at 6 s (play goes on from the verdict), and a tap
// after the offer is resolved changes nothing.
TEST_F(BallTrackingTest, TheOfferCountsDownAndLapsesAsADecline) {
    GameState::teams[0].name = "Home";
    GameState::teams[0].reviewsLeft = 2;
    GameState::BattingTeamIndex = 0;
    GameState::BowlingTeamIndex = 1;
    engine->action = BallAction::waiting;
    R().canShowDRS = true;
    R().drsCalledByBattingTeam = 1;
    R().drsCalledByUser = 1;
    Panel().ShowMe();
    ball->Frames(60 * 2 - 1);
    EXPECT_FALSE(Panel().holder->activeSelf()) << "the offer opens 2 s after it is asked for";
    std::vector<std::string> shown;
    for (int frame = 0; frame < 60 * 7 && shown.size() < 7; ++frame) {
        ball->Frames(1);
        const std::string& t = Panel().timerText->text;
        if (Panel().holder->activeSelf() && (shown.empty() || shown.back() != t))
            shown.push_back(t);
        if (!Panel().holder->activeSelf() && !shown.empty()) break;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"6", "5", "4", "3", "2", "1"}));
    EXPECT_EQ(Row(0).size(), 0u);
    EXPECT_TRUE(Panel().userReviewPanel->activeSelf());
    EXPECT_EQ(Panel().teamText->text, "Home");
    EXPECT_EQ(Panel().noOfdrs->text, "2 CHANCES");
    EXPECT_FALSE(Panel().holder->activeSelf());
    EXPECT_FALSE(Panel().DRSreplay);
    EXPECT_FALSE(R().canShowDRS);
    EXPECT_EQ(engine->action, BallAction::ballLive);

    Panel().YesBtnClicked();  // too late
    EXPECT_FALSE(Panel().DRSreplay);
    EXPECT_FALSE(GameState::replayLocked);
}

// The computer's side waits on its own page: one that goes for the review says so from the
// fourth second and takes it at the last; one that does not lets the offer lapse.
TEST_F(BallTrackingTest, TheComputerTakesTheReviewAtTheLastSecondWhenItGoesForIt) {
    for (bool goesForIt : {true, false}) {
        SCOPED_TRACE(goesForIt);
        GameState::replayLocked = GameState::replaysEnabled = false;
        GameState::teams[1].name = "Away";
        GameState::BattingTeamIndex = 1;
        GameState::BowlingTeamIndex = 0;
        engine->action = BallAction::waiting;
        R().canShowDRS = true;
        R().drsCalledByBattingTeam = 1;
        R().drsCalledByUser = 0;
        R().canAiGoForDRS = goesForIt;
        Panel().ShowMe();
        ball->Frames(60 * 2 + 1);
        ASSERT_TRUE(Panel().holder->activeSelf());
        EXPECT_TRUE(Panel().aiReviewPanel->activeSelf());
        EXPECT_FALSE(Panel().userReviewPanel->activeSelf());
        ball->Frames(60 * 3);
        EXPECT_EQ(Panel().aiReviewstatus->text,
                  goesForIt ? " Away asked for DRS" : "Please Wait.... checking for DRS Review");
        EXPECT_TRUE(Panel().holder->activeSelf());
        ball->Frames(60 * 2);
        EXPECT_EQ(Panel().DRSreplay, goesForIt);
        EXPECT_EQ(GameState::replayLocked, goesForIt);
        EXPECT_NE(Panel().holder->activeSelf(), goesForIt) << "taken at 5 s, lapsed at 6 s";
        ball->Frames(60);
        EXPECT_FALSE(Panel().holder->activeSelf());
        Panel().NoBtnClicked();  // a lapse after the review was taken changes nothing
        EXPECT_EQ(Panel().DRSreplay, goesForIt);
        Panel().DRSreplay = false;
    }
    GameState::replayLocked = GameState::replaysEnabled = false;
}

// With no review panel in the scene a reviewable verdict never holds the ball: it goes on and
// is reported with the umpire's decision.
TEST_F(BallTrackingTest, WithoutAPanelTheVerdictStandsAndTheBallGoesOn) {
    GameState::teams[0].reviewsLeft = GameState::teams[1].reviewsLeft = 2;
    Object::Destroy(DRSPanel::Instance());
    ball->Frames(1);
    ASSERT_EQ(DRSPanel::Instance(), nullptr);
    for (bool userBats : {true, false}) {
        SCOPED_TRACE(userBats);
        PaddedBall(userBats);
        auto r = ball->RunBall(60 * 20);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->wicketType, WicketKind::legBefore);
        EXPECT_FALSE(engine->flight.state.pauseTheBall);
    }
}

}  // namespace
