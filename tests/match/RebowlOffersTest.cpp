// Rebowl offers with a rewarded ad ready: which balls raise which offer, the held wicket, the
// taken offer that puts the whole match back as it stood before the ball (compared with the
// match's own snapshot taken before it), the declined offer that lets the ball stand, and a
// reward that comes too late.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "match/GameCore.h"
#include "match/RebowlSnapshot.h"
#include "platform/core/ProtectedPrefs.h"
#include "services/AdsFixture.h"
#include "state/SavedMatchStore.h"
#include "support/HeadlessMatch.h"

namespace {

// Shapes the match before the ball of a case (the controller is waiting for that ball).
using Arrange = std::function<void(class RebowlTest&)>;

// Plays scripted balls through the match controller with a rewarded ad ready. A test starts with
// Begin or BeginLastBallOfChase, shapes the state and calls Bowl; rebowlMarker then names the
// offer raised, and rebowlStatus is -1 while it is open. TakeOffer follows the ad to the undo,
// while letting five seconds of frames pass declines. Both ways end with rebowlStatus at 2, so the
// state of the match has to tell them apart. The members are public because the cases' arrange
// functions use them from outside the class.
class RebowlTest : public AdsTest {
public:
    void SetUp() override {
        AdsTest::SetUp();
        // A controller left by another test must be gone before Begin creates the one that this
        // test drives.
        Singleton<GameCore>::ResetForTests();
        StartAds();
    }
    void TearDown() override {
        AdsTest::TearDown();
        Singleton<GameCore>::ResetForTests();
    }

    // A quick match of three overs, waiting for its first ball.
    void Begin(bool userBatsFirst, int gameMode = 0) {
        // ASSERT_TRUE returns from the function it stands in, so the helpers using it have to
        // return void.
        ASSERT_TRUE(headless::SetUpQuickMatch(CRICKET_TEST_DATA "/match_squads.xml", 0,
                                              userBatsFirst, gameMode));
        core = headless::CreateController();
        ASSERT_TRUE(driver.PlayToNextBall());
    }

    // The user chasing, waiting for the last ball of the innings with `need` runs to win.
    void BeginLastBallOfChase(int need) {
        // The opponent bats first, so the user's side is the one chasing in the second innings.
        Begin(false);
        // The driver asks for `next` at each delivery, so setting it once makes the whole first
        // innings dot balls.
        next = balls::Legal(0);
        while (GameState::currentInnings == 0)
            driver.Step();
        ASSERT_TRUE(driver.PlayToNextBall());
        // Stops one ball short of the innings: with three overs that is 3 * 6 - 1 = 17 balls
        // bowled.
        while (Batting().currentMatchBalls < GameState::matchOvers * 6 - 1) {
            Bowl(balls::Legal(0));
            ASSERT_TRUE(driver.PlayToNextBall());
        }
        // Set last, replacing the target that came from the first innings. After nothing but dot
        // balls the score is 0, so the target equals `need`.
        GameState::target = Batting().currentMatchScores + need;
    }

    // Stores the ball first, because the driver fetches it through its callback while bowling.
    void Bowl(const ScriptedBall& ball) {
        next = ball;
        driver.Bowl(*core);
    }

    // Makes an offer kind look already used, just as taking the offer would leave it.
    static void StoreMarker(const char* marker) {
        ProtectedPrefs::SetInt(GameCore::ModeKey(marker), 1);
    }

    // Taps the popup, watches the ad to its end and waits for the undo.
    void TakeOffer() {
        // The order matters: the ad has to be on screen before it can be closed, and the undo
        // comes after the close. Status 2 alone would not prove an undo, since a declined offer
        // ends there too.
        core->RebowlSelected();
        ASSERT_TRUE(Settle([&] { return Showing() != nullptr; }));
        ASSERT_TRUE(PressClose());
        ASSERT_TRUE(Settle([&] { return core->rebowlStatus == 2; }));
    }

    // Both helpers look their record up at each call, so they follow a change of innings or of
    // strike. A reference kept from an earlier call would not.
    static TeamRecord& Batting() { return *GameCore::BattingTeam(); }
    static PlayerRecord& Striker() { return *GameCore::BattingPlayer(GameState::StrikerIndex); }

    // Not owned here, and null until Begin has run.
    GameCore* core = nullptr;
    ScriptedBall next;
    // Captures the fixture rather than a ball, so a new value in `next` takes effect at the
    // following delivery. The ball number passed in is ignored.
    headless::Driver driver{[this](int) { return next; }};
};

// ---- which ball raises which offer
// ---------------------------------------------------------------

struct OfferCase {
    const char* name;
    bool userBatsFirst;
    Arrange arrange;
    ScriptedBall ball;
    const char* marker;  // "" for no offer
    int gameMode = 0;
};
void PrintTo(const OfferCase& c, std::ostream* os) {
    *os << c.name;
}

// A wicket on a delivery that is not valid: it raises no offer, although it is the first wicket of
// the user's side.
constexpr ScriptedBall runOutOffANoBall{{.validBall = 0,
                                         .canCountBall = 1,
                                         .extraRun = 1,
                                         .isWicket = 1,
                                         .wicketType = WicketKind::runOut}};

void NoArrangement(RebowlTest&) {}

// Sets the over's count without bowling, so the case's own wide is the one after it. The cases
// expect an offer with 2 or 4 wides before the ball, and none with 1 or 3.
void WidesBefore(int wides) {
    GameState::WideInAOver = wides;
}

class WhichOffer : public RebowlTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(WhichOffer, IsMadeForItsBallOnly) {
    const OfferCase& c = GetParam();
    Begin(c.userBatsFirst, c.gameMode);
    c.arrange(*this);
    // Read after the arrangement, which may itself set the wickets, as the last wicket case does
    // with 9.
    const int wicketsBefore = Batting().currentMatchWickets;
    Bowl(c.ball);
    EXPECT_EQ(core->rebowlMarker, c.marker);
    // Tests the first character, so the empty marker takes the branch for no offer.
    if (*c.marker) {
        EXPECT_EQ(core->rebowlStatus, -1);
        // Play slows down while the offer is open; the tests below expect the scale back at 1 once
        // it is closed.
        EXPECT_FLOAT_EQ(Time::timeScale, GameCore::rebowlOfferTimeScale);
        EXPECT_FALSE(core->canShowAnimation);  // no banner for a ball that may be taken back
        if (c.ball.result.isWicket == 1) {
            EXPECT_TRUE(core->wicketHeld);
            EXPECT_EQ(Batting().currentMatchWickets, wicketsBefore) << "the wicket waits";
        }
    } else {
        EXPECT_NE(core->rebowlStatus, -1);
        EXPECT_FALSE(core->wicketHeld);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Balls, WhichOffer, ::testing::Values(
    OfferCase{"FirstWicket", true, NoArrangement, balls::Wicket(WicketKind::bowled), "firstwicket"},
    OfferCase{"FirstWicketAlreadyRebowled", true, [](RebowlTest&) {
        RebowlTest::StoreMarker("firstwicket");
        // Runs on the board keep this from being a duck. With the first wicket used up and the
        // striker on 0, "duckout" would be raised, as in the next case.
        RebowlTest::Striker().batting.RunsScored = 12;
    }, balls::Wicket(WicketKind::bowled), ""},
    OfferCase{"Duck", true, [](RebowlTest&) { RebowlTest::StoreMarker("firstwicket"); },
              balls::Wicket(WicketKind::caught, 4), "duckout"},
    OfferCase{"LastWicket", true, [](RebowlTest&) {
        // Nine down makes the coming wicket the tenth. The 30 runs rule out a duck here as well.
        RebowlTest::Batting().currentMatchWickets = 9;
        RebowlTest::Striker().batting.RunsScored = 30;
    }, balls::Wicket(WicketKind::legBefore), "lastwicket"},
    OfferCase{"WicketOffANoBall", true, NoArrangement, runOutOffANoBall, ""},
    OfferCase{"ComputerWicket", false, NoArrangement, balls::Wicket(WicketKind::bowled), ""},
    OfferCase{"OpponentsFirstSix", false, NoArrangement, balls::Boundary(6), "aifirstsix"},
    OfferCase{"OpponentsSecondSix", false, [](RebowlTest& t) { t.core->CounterOppSix = 1; },
              balls::Boundary(6), ""},
    OfferCase{"OpponentsFirstSixAlreadyRebowled", false,
              [](RebowlTest&) { RebowlTest::StoreMarker("aifirstsix"); }, balls::Boundary(6), ""},
    OfferCase{"UsersSix", true, NoArrangement, balls::Boundary(6), ""},
    OfferCase{"SecondWide", false, [](RebowlTest&) { WidesBefore(1); }, balls::Wide(1), ""},
    OfferCase{"ThirdWide", false, [](RebowlTest&) { WidesBefore(2); }, balls::Wide(1), "3wides"},
    OfferCase{"FourthWide", false, [](RebowlTest&) { WidesBefore(3); }, balls::Wide(1), ""},
    OfferCase{"FifthWide", false, [](RebowlTest&) { WidesBefore(4); }, balls::Wide(5), "3wides"},
    OfferCase{"ThirdWideBowledToTheUser", true, [](RebowlTest&) { WidesBefore(2); },
              balls::Wide(1), ""},
    OfferCase{"FirstWicketInArcadeSixes", true, NoArrangement,
              balls::Wicket(WicketKind::bowled), "", GameMode::arcadeSixes},
    OfferCase{"FirstWicketOffline", true, [](RebowlTest&) { Application::offline = true; },
              balls::Wicket(WicketKind::bowled), ""}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- the last ball of a chase
// --------------------------------------------------------------------

struct ChaseCase {
    const char* name;
    // Runs wanted before the ball. What matters is the rest after it: 4 - 3 = 1 is offered, while
    // 4 - 4 = 0 and 8 - 1 = 7 are not.
    int need;
    ScriptedBall ball;
    bool offered;
};
void PrintTo(const ChaseCase& c, std::ostream* os) {
    *os << c.name;
}

class LastBallOfAChase : public RebowlTest, public ::testing::WithParamInterface<ChaseCase> {};

// The wicket case is also the first wicket of the user's innings, with no marker stored, yet it
// expects "lastball": the last ball takes precedence over the first wicket.
TEST_P(LastBallOfAChase, IsOfferedWhenItLeavesTheChaseOneToSixShort) {
    const ChaseCase& c = GetParam();
    BeginLastBallOfChase(c.need);
    Bowl(c.ball);
    EXPECT_EQ(core->rebowlMarker, c.offered ? "lastball" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Balls, LastBallOfAChase,
    ::testing::Values(ChaseCase{"DotNeedingFour", 4, balls::Legal(0), true},
                      ChaseCase{"SingleNeedingFour", 4, balls::Legal(1), true},
                      ChaseCase{"ThreeNeedingFour", 4, balls::Legal(3), true},
                      ChaseCase{"FourNeedingFour", 4, balls::Boundary(4), false},
                      ChaseCase{"SingleNeedingEight", 8, balls::Legal(1), false},
                      ChaseCase{"WinningLegBye", 1, balls::Byes(1), false},
                      ChaseCase{"WicketNeedingTwo", 2, balls::Wicket(WicketKind::bowled), true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- a taken offer puts the match back exactly
// ---------------------------------------------------

struct UndoCase {
    const char* name;
    // Has no effect when chaseNeed is above 0, because the chase helper always lets the opponent
    // bat first. The `first` list is skipped then too.
    bool userBatsFirst;
    Arrange arrange;
    ScriptedBall ball;
    const char* marker;
    int chaseNeed = 0;  // above 0: the ball is the last of a chase needing this many
    // Play before the ball, so the over, the streaks and the figures are not all zero.
    std::vector<ScriptedBall> first = {balls::Legal(1), balls::Boundary(4), balls::Legal(2)};
};
void PrintTo(const UndoCase& c, std::ostream* os) {
    *os << c.name;
}

class TakenOffer : public RebowlTest, public ::testing::WithParamInterface<UndoCase> {};

TEST_P(TakenOffer, PutsBackTheMatchAsItStoodBeforeTheBall) {
    const UndoCase& c = GetParam();
    if (c.chaseNeed > 0)
        BeginLastBallOfChase(c.chaseNeed);
    else
        Begin(c.userBatsFirst);
    if (c.chaseNeed == 0) {
        // The third wide case brings its two earlier wides in this list, so there the count comes
        // from play and not from WidesBefore.
        for (const ScriptedBall& b : c.first) {
            Bowl(b);
            ASSERT_TRUE(driver.PlayToNextBall());
        }
    }
    // Comes after the balls played and before the snapshot, so a marker stored here belongs to the
    // state that must come back.
    c.arrange(*this);
    const RebowlSnapshot before = RebowlSnapshot::Take(*core);
    const std::string savedBefore = SavedMatchStore::GetSavedMatchXml();

    Bowl(c.ball);
    ASSERT_EQ(core->rebowlMarker, c.marker);
    // Guards the comparison below: if the snapshot did not notice the ball, finding it equal after
    // the undo would prove nothing.
    ASSERT_NE(RebowlSnapshot::Take(*core), before) << "the ball changed the match";
    TakeOffer();

    EXPECT_TRUE(RebowlSnapshot::Take(*core) == before);
    const RebowlSnapshot after = RebowlSnapshot::Take(*core);
    // The parts are compared again one by one so that a failure shows which of them was not
    // restored.
    EXPECT_EQ(after.sides, before.sides) << "team, batters and bowler";
    EXPECT_TRUE(after.values == before.values) << "ends, over, streaks, partnership, counters";
    EXPECT_EQ(after.careerCounters, before.careerCounters);
    EXPECT_EQ(SavedMatchStore::GetSavedMatchXml(), savedBefore) << "the snapshot on disk";
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    EXPECT_TRUE(core->canShowAnimation);
    // The used marker is the one thing that must outlast the undo; it is what stops the kind from
    // being raised again.
    EXPECT_TRUE(ProtectedPrefs::HasKey(GameCore::ModeKey(c.marker)));
    EXPECT_TRUE(core->deliveryPending) << "the same ball is bowled again";

    // The kind is not offered again in this match.
    Bowl(c.ball);
    // Rules out this marker only. Another kind may still fit the same ball, such as a duck once
    // the first wicket has been used.
    EXPECT_NE(core->rebowlMarker, c.marker);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Balls, TakenOffer, ::testing::Values(
    UndoCase{"FirstWicket", true, NoArrangement, balls::Wicket(WicketKind::caught, 4),
             "firstwicket"},
    // The single leaves the other opener, yet to score, on strike.
    UndoCase{"Duck", true, [](RebowlTest&) { RebowlTest::StoreMarker("firstwicket"); },
             balls::Wicket(WicketKind::bowled), "duckout", 0,
             {balls::Boundary(4), balls::Legal(1), balls::Legal(0)}},
    UndoCase{"OpponentsFirstSix", false, NoArrangement, balls::Boundary(6), "aifirstsix"},
    UndoCase{"ThirdWideToTheBoundary", false, NoArrangement, balls::Wide(5), "3wides", 0,
             {balls::Legal(1), balls::Wide(1), balls::Boundary(4), balls::Wide(1)}},
    UndoCase{"LastBallFour", false, NoArrangement, balls::Boundary(4), "lastball", 6},
    UndoCase{"LastBallWicket", false, NoArrangement, balls::Wicket(WicketKind::bowled),
             "lastball", 3}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- a declined offer lets the ball stand
// --------------------------------------------------------

TEST_F(RebowlTest, ADeclinedWicketOfferAppliesTheWicketAfterFiveSeconds) {
    Begin(true);
    const std::string savedBefore = SavedMatchStore::GetSavedMatchXml();
    Bowl(balls::Wicket(WicketKind::bowled));
    ASSERT_EQ(core->rebowlMarker, "firstwicket");
    // At 60 frames a second this is 240 frames; the 61 that follow make 301, just past the five
    // seconds. The count must not depend on the slowed time scale.
    Frames(60 * 4);  // real time: the offer is still open at four seconds
    EXPECT_EQ(core->rebowlStatus, -1);
    EXPECT_EQ(Batting().currentMatchWickets, 0);
    Frames(61);
    EXPECT_EQ(core->rebowlStatus, 2);
    EXPECT_EQ(Batting().currentMatchWickets, 1);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    EXPECT_NE(SavedMatchStore::GetSavedMatchXml(), savedBefore) << "the wicket is saved";
    ASSERT_TRUE(driver.PlayToNextBall()) << "the match goes on";
    // Indexes start at 0, so this is the third batter, in for the opener who was bowled.
    EXPECT_EQ(GameState::StrikerIndex, 2);
}

TEST_F(RebowlTest, ADeclinedLastBallOfferEndsTheMatchWithItsWicket) {
    BeginLastBallOfChase(3);
    Bowl(balls::Wicket(WicketKind::bowled));
    ASSERT_EQ(core->rebowlMarker, "lastball");
    // 305 frames, a little over five seconds, let the offer run out untouched.
    Frames(60 * 5 + 5);
    EXPECT_EQ(Batting().currentMatchWickets, 1) << "the held wicket is applied";
    // No further ball follows, so the match is stepped rather than played to the next one. The
    // limit makes a match that never finishes fail instead of hang.
    for (int i = 0; i < 2000 && !GameState::matchFinished; ++i)
        driver.Step();
    EXPECT_TRUE(GameState::matchFinished);
}

TEST_F(RebowlTest, ARewardAfterTheOfferClosedChangesNothing) {
    Begin(false);
    Bowl(balls::Boundary(6));
    ASSERT_EQ(core->rebowlMarker, "aifirstsix");
    Frames(60 * 5 + 5);
    ASSERT_EQ(core->rebowlStatus, 2);
    // Taken once the offer has closed, so it includes the six that now stands.
    const RebowlSnapshot declined = RebowlSnapshot::Take(*core);
    EXPECT_EQ(Batting().currentMatchScores, 6);
    // Calls the undo directly, as a late reward would. With the offer closed it has to leave the
    // match alone.
    core->RebowlLastBall();
    EXPECT_TRUE(RebowlSnapshot::Take(*core) == declined);
    // A declined offer stores no marker, so the kind is not used up.
    EXPECT_FALSE(ProtectedPrefs::HasKey(GameCore::ModeKey("aifirstsix")));
}

}  // namespace
