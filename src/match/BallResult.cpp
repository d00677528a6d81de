// What one reported ball does to the match: runs, extras, balls faced and bowled, wickets with
// their dismissal texts and the next batter's end, strike rotation, free hit, confidence, the ball
// list, and the end-of-ball bookkeeping that writes the saved-match snapshot.
#include "match/GameCore.h"

#include <exception>

#include "engine/BallFlight.h"
#include "engine/DeliveryMarker.h"
#include "engine/GameEngine.h"
#include "engine/Reviews.h"
#include "match/MatchPanels.h"
#include "platform/core/Debug.h"
#include "platform/core/ProtectedPrefs.h"
#include "platform/core/Time.h"
#include "state/BallResult.h"
#include "state/GameState.h"
#include "state/SavedMatchStore.h"

namespace {

// Dismissal text by wicket kind (before the bowler's short name); run outs carry no name.
struct DismissalRow {
    // Compared with the wicketType passed to WicketBall; a kind without a row there is logged and
    // recorded as plain "out".
    int kind;
    const char* text;
};
// Run outs need no row because WicketBall handles them in a branch of their own before it searches
// this table.
constexpr DismissalRow kDismissals[] = {
    {WicketKind::bowled, "b "},        {WicketKind::legBefore, "lbw "},
    {WicketKind::caught, "ct off b "}, {WicketKind::caughtBehind, "ct behind b "},
    {WicketKind::stumped, "st, b "},
};
constexpr const char* kCaughtAndBowled = "c & b ";

// Innings count from 0, so 0 and 1 are each side's first innings (slot 1) and 2 and 3 the second
// (slot 2).
int TestInningsSlot() {
    return GameState::currentInnings < 2 ? 1 : 2;
}

}  // namespace

// An index outside the bowling side gives an empty name, so callers can append the result without
// a check.
std::string GameCore::GetBowlerShortName(int bowlerIndex) const {
    PlayerRecord* bowler = BowlingPlayer(bowlerIndex);
    return bowler ? bowler->shortName : "";
}

// Only the two indices change places; the players' records stay where they are in the squad.
void GameCore::SwapStrike() {
    std::swap(GameState::StrikerIndex, GameState::NonStrikerIndex);
}

void GameCore::RefreshScoreTexts() {
    TeamRecord* batting = BattingTeam();
    if (!batting) return;
    ScoreStr = std::to_string(batting->currentMatchScores) + "-" +
               std::to_string(batting->currentMatchWickets);
    ExtraStr = "EXTRAS " + std::to_string(batting->currentMatchExtras);
}

// The innings is chosen before the cards are redrawn, so the batting card is filled for the
// innings in progress.
void GameCore::RefreshBothScorecards() {
    MatchPanels::SetBattingCardInnings(GameState::currentInnings < 2 ? 1 : 2);
    MatchPanels::UpdateBattingCard();
    MatchPanels::UpdateBowlingCard();
}

// A legal ball without runs costs 0.05. For one to five runs the gain is scaled by match length:
// with a confidenceGain of 0.5, a 5-over match adds 0.5 * 4 / 5 = 0.4 and a 20-over match 0.5 * 10
// / 20 = 0.25. It reads StrikerIndex, so it must run before the strike changes.
void GameCore::UpdateStrikerConfidence(int runs, int validBall) {
    if (validBall != 1) return;
    PlayerRecord* striker = BattingPlayer(GameState::StrikerIndex);
    if (!striker) return;
    const float c = striker->ConfidenceVal;
    float d = -0.05f;
    if (runs != 0) {
        const int overs = GameState::matchOvers;
        const float k = overs <= 9 ? 4.0f : 10.0f;
        // A match length of 0 overs would divide by zero, so it leaves confidence unchanged.
        d = overs > 0 ? striker->confidenceGain * k / static_cast<float>(overs) : 0.0f;
    }
    float next = c + d;
    if (next >= 10.0f)
        next = 10.0f;
    else if (runs >= 6)
        next = c;
    striker->ConfidenceVal = std::clamp(next, 0.0f, 10.0f);
}

void GameCore::AddBallListEntry(int validBall, int runsScored, int extraRun, int isWicket,
                                bool noBall, bool wide) {
    // The branch with both flags must come before the single ones, or a ball that is both would be
    // listed by the no-ball rule. A wicket shows "W" in place of its runs in every branch.
    const bool wicket = isWicket == 1;
    if (validBall == 1) {
        if (wicket)
            MatchPanels::AddBallToList("W", " ");
        else if (extraRun >= 4 && EngineBallState() == "catchMissed")
            MatchPanels::AddBallToList(std::to_string(runsScored + extraRun), "b");
        else
            MatchPanels::AddBallToList(std::to_string(runsScored + extraRun), " ");
    } else if (noBall && wide) {
        MatchPanels::AddBallToList(wicket ? "W" : std::to_string(extraRun - 1), "nb");
    } else if (noBall) {
        MatchPanels::AddBallToList(wicket ? "W" : std::to_string(runsScored), "nb");
    } else if (wide) {
        // One of the extras is the penalty itself, so a wide with extraRun 3 shows 2 beside "wd".
        MatchPanels::AddBallToList(wicket ? "W" : std::to_string(extraRun - 1), "wd");
    }
}

// Scores one ball in a fixed order: review gate, validity checks, tallies, then the wicket,
// boundary or running branch, and last ContinueAfterBall. Later steps read what earlier ones
// wrote: WicketBall takes the fall-of-wicket score from the total raised here, and the snapshot
// saved through ContinueAfterBall needs the finished tallies. A parked or rejected ball returns
// before any score changes.
void GameCore::UpdateCurrentBall(int validBall, int canCountBall, int runsScored, int extraRun,
                                 int batsmanID, int isWicket, int wicketType, int bowlerID,
                                 int catcherID, int batsmanOut, bool isBoundary) {
    try {
        // An edge review may overturn the decision: park the result until it reports again.
        if (GameEngine* e = Engine(); e && e->reviews.EdgeReviewDue()) {
            // Filled by position, so the order here must match the order of BallResult's fields;
            // most are ints, and a swap would compile unnoticed.
            e->reviews.parked = {validBall, canCountBall, runsScored, extraRun,
                                 batsmanID, isWicket,     wicketType, bowlerID,
                                 catcherID, batsmanOut,   isBoundary};
            Time::timeScale = 0.0f;
            if (MatchPanels::ShowEdgeReview()) return;
            Time::timeScale = 1.0f;  // no review panel in the scene: the umpire's call stands
        }
        // A ball scored here ends any edge review of it: a later replay is no review.
        if (GameEngine* e = Engine()) e->reviews.UltraEdgeCutscenePlaying = false;

        // These flags are reset only after the review gate, so a parked ball is still pending
        // until it is reported again.
        deliveryPending = false;
        wicketHeld = false;
        EnableRun(false);
        lastBallRuns = runsScored;
        lastBallKind = EngineLastBowledBall();
        MatchPanels::HideBallStrip(true);
        // While quitting, the ball strip is hidden but the ball is not scored.
        if (quitting) return;

        TeamRecord* batting = BattingTeam();
        PlayerRecord* batter = BattingPlayer(batsmanID);
        PlayerRecord* bowler = BowlingPlayer(bowlerID);
        // All three records are checked before the first tally, so a bad index cannot leave the
        // ball counted for the team but not for the players.
        if (!batting || !batter || !bowler) {
            Debug::LogError("GameCore: ignoring a ball result for batter " +
                            std::to_string(batsmanID) + " and bowler " + std::to_string(bowlerID) +
                            " outside the teams");
            return;
        }

        // A no-ball is the engine's overstep; without an engine the result's own shape tells.
        const GameEngine* e = Engine();
        // Without an engine, a ball that counts as faced but not as bowled is a no-ball (0 and 1),
        // and one that counts as neither is a wide (0 and 0).
        const bool noBall =
            e ? e->delivery.record.overStepBall : validBall == 0 && canCountBall == 1;
        const bool wide = e ? e->flight.record.wideBall : validBall == 0 && canCountBall == 0;
        ballWasNoBall = noBall;

        // This has to come before the tallies below, while team and players still stand as they
        // did before the ball.
        if (GameState::gameMode != GameMode::arcadeSixes) {
            TakePreBallSnapshot();
            TestBallRebowlOffers(validBall, runsScored, extraRun, isWicket, wide);
        }

        if (GameState::treatAsUserBatting || UserBats())
            UpdateStrikerConfidence(runsScored, validBall);
        if (UserBats() && runsScored >= 3) AiFieldSaveStrikerDirection();
        MatchPanels::HideSixDistance();

        if (validBall == 1) {
            isValidBall = true;
            // Raised before it is used as an index, so the sixth legal ball of an over has index
            // 5, the value CurrentBallUpdate tests for the over's end. Wides and no-balls leave it
            // alone.
            ++currentBall;
            ++batting->currentMatchBalls;
            ++bowler->bowling.BallsBowled;
            if (currentBall >= 0 && currentBall < static_cast<int>(batting->ballUpdate.size()))
                batting->ballUpdate[static_cast<std::size_t>(currentBall)] =
                    std::to_string(runsScored + extraRun);
        } else {
            isValidBall = false;
        }
        AddBallListEntry(validBall, runsScored, extraRun, isWicket, noBall, wide);

        // Separate from validBall because a no-ball is faced by the batter without being one of
        // the bowler's six.
        if (canCountBall == 1) ++batter->batting.BallsPlayed;

        // Runs off the bat go to bowler, team and batter; extras below go to bowler and team only.
        // A no-ball hit for 4 with 1 extra gives the batter 4 and the other two 5.
        bowler->bowling.RunsGiven += runsScored;
        batting->currentMatchScores += runsScored;
        batter->batting.RunsScored += runsScored;
        const int batterRuns = batter->batting.RunsScored;
        // The flag survives the first ten runs after a hundred or a later fifty: at 100 to 109 it
        // stays, at 110 it is cleared, at 150 to 159 it stays again.
        if (batterRuns >= 100 && batterRuns % 50 >= 10 &&
            GameState::gameMode != GameMode::premierLeague && batter->milestoneFlag)
            batter->milestoneFlag = false;

        // These figures cover the current partnership, since WicketBall sets them back to 0 for
        // both batters.
        if (validBall == 1 || noBall) {
            batter->batting.currentRuns += runsScored;
            ++batter->batting.currentBalls;
        }

        bowler->bowling.RunsGiven += extraRun;
        batting->currentMatchScores += extraRun;
        batting->currentMatchExtras += extraRun;
        runsScoredInOver += runsScored + extraRun;

        ApplyStreaks(validBall, runsScored, extraRun, isWicket, wicketType);
        // A wicket ball without runs counts as a dot too.
        if (runsScored == 0 && extraRun == 0) ++GameState::DotInAOver;
        if (canCountBall == 0 && extraRun >= 1) {  // a wide: a wicket off it breaks the streak too
            GameState::wicketStreak = 0;
            ++GameState::WideInAOver;
        }

        RefreshScoreTexts();
        OversStr = GetOverStr();
        if (GameState::gameMode != GameMode::arcadeSixes)
            OversStr += "(" + std::to_string(GameState::matchOvers) + ")";

        bool milestone = false;
        if (isWicket == 1) {
            WicketBall(validBall, batsmanID, wicketType, bowlerID, catcherID, batsmanOut);
        } else if (isBoundary) {
            // Any ball without a wicket ends the bowler's run of wickets in successive balls; the
            // running branch below does the same.
            bowler->bowling.WicketsInBallCount = 0;
            // Asked before the banner is chosen, because a milestone takes the place of the four
            // or six banner.
            milestone = IsMilestoneReached(0, batsmanID);
            RefreshBothScorecards();
            // A boundary made up of extras has runsScored 0, so it adds to no four or six count
            // and shows no banner.
            if (runsScored == 4 || runsScored == 6) {
                CountBoundary(runsScored);
                if (runsScored == 4)
                    ++batter->batting.Fours;
                else
                    ++batter->batting.Sixes;
                // The arcade mode finishes every ball itself, so it shows no banner here.
                if (!noBall && !milestone && GameState::gameMode != GameMode::arcadeSixes)
                    InitAnimation(runsScored == 4 ? 0 : 1);
            }
            MatchPanels::UpdateScoreStrip();
        } else {
            bowler->bowling.WicketsInBallCount = 0;
            RefreshBothScorecards();
            // An odd number of runs leaves the batters at opposite ends, an even number does not.
            // The boundary branch never swaps, and after a wicket the PlaceNewBatsman methods
            // settle the ends.
            if (BallResult::RunsRun(validBall, canCountBall, runsScored, extraRun) % 2 == 1)
                SwapStrike();
            MatchPanels::UpdateScoreStrip();
        }

        if (UserBats()) currentPartnership += runsScored + extraRun;

        // Built after the wicket branch, so a "W" written there is included: slots "1", "W" and
        // "4" join to "1W4", and empty slots add nothing. It must also precede ContinueAfterBall,
        // which can save the match.
        std::string joined;
        for (const auto& text : batting->ballUpdate)
            joined += text.value_or("");
        SavedMatchStore::ballUpdate = joined;
        MatchPanels::SaveBallList();

        // Set before ContinueAfterBall so that the free hit is already in place when that call
        // moves the match on.
        GameState::FreeHit = noBall;
        if (noBall) GameState::BIndex = batsmanID;

        milestone = IsMilestoneReached(0, batsmanID);
        ContinueAfterBall(validBall, canCountBall, runsScored, extraRun, isWicket, isBoundary,
                          noBall, milestone);

        if (GameState::gameMode == GameMode::testMatch && !EngineLineFreeHit())
            UpdateLoftMeter(batsmanID, runsScored, isWicket);
        WriteStreakKeys();
    } catch (const std::exception& e) {
        // The exception stops here, but tallies changed before it was thrown are not rolled back.
        Debug::LogError(std::string("GameCore: UpdateCurrentBall failed: ") + e.what());
    }
}

// Lets a result held as one object, such as the parked one, go through the same scoring path as a
// ball reported directly.
void GameCore::UpdateCurrentBall(const BallResult& ball) {
    UpdateCurrentBall(ball.validBall, ball.canCountBall, ball.runsScored, ball.extraRun,
                      ball.batsmanID, ball.isWicket, ball.wicketType, ball.bowlerID, ball.catcherID,
                      ball.batsmanOut, ball.isBoundary);
}

void GameCore::ContinueAfterBall(int /*validBall*/, int canCountBall, int runsScored, int extraRun,
                                 int isWicket, bool isBoundary, bool noBall, bool milestone) {
    const bool arcade = GameState::gameMode == GameMode::arcadeSixes;
    // There are three ways on from here: boundaries and wickets wait for their banner, milestones
    // wait for their celebration, and other balls finish at once. Arcade sixes takes the last way
    // whatever happened.
    if ((isBoundary || isWicket == 1) && !arcade) {
        if (milestone && isWicket != 1) {
            milestoneRoutine =
                StartCoroutine(CelebrateMilestone(runsScored, canCountBall, extraRun));
            // CurrentBallUpdate is not called on this path; the coroutine receives the values that
            // call needs.
            return;
        }
        // A held wicket is not decided yet, so end-of-ball work and its snapshot are put off and
        // the two arguments are kept for later.
        if (wicketHeld) {
            RvCanCount = canCountBall;
            RvExtras = extraRun;
        } else {
            CurrentBallUpdate(canCountBall, extraRun);
        }
        // The four, six and ordinary wicket banners are not started for a no-ball, so play is
        // moved on from here, through a replay where one can be shown.
        if (noBall) {
            if (GameState::replaysEnabled) {
                GameIsOnReplay();
                if (!EngineShowReplay()) ReplayIsNotShown();
            } else {
                ReplayIsNotShown();
            }
        }
        // Legal boundaries and wickets go on through their banner.
        return;
    }
    if (milestone && !arcade) {
        milestoneRoutine = StartCoroutine(CelebrateMilestone(runsScored, canCountBall, extraRun));
        return;
    }
    // This order matters: CurrentBallUpdate settles inningsCompleted and the strike before
    // FinishBall runs.
    CurrentBallUpdate(canCountBall, extraRun);
    FinishBall();
}

// ---- wickets -----------------------------------------------------------------------------------

void GameCore::WicketBall(int validBall, int batsmanID, int wicketType, int bowlerID, int catcherID,
                          int batsmanOut) {
    if (rebowlStatus == -1) {
        // The ball's own offer is open (a chase's last ball): the wicket waits for its outcome.
        HoldWicketForRebowl(validBall, batsmanID, wicketType, bowlerID, catcherID, batsmanOut);
        return;
    }
    TestWicketRebowlOffers(validBall, batsmanID, wicketType, bowlerID, catcherID, batsmanOut);
    // An offer opened by the call above leaves the wicket uncounted for now, except in a test
    // match, where it is recorded straight away.
    if (rebowlStatus == -1 && GameState::gameMode != GameMode::testMatch) return;

    TeamRecord* batting = BattingTeam();
    PlayerRecord* bowler = BowlingPlayer(bowlerID);
    PlayerRecord* out = BattingPlayer(batsmanOut);
    if (!batting || !bowler || !out) {
        Debug::LogError("GameCore: ignoring a wicket of batter " + std::to_string(batsmanOut) +
                        " outside the batting team");
        return;
    }
    (void)batsmanID;

    GameState::lastWicketType = wicketType;
    ProtectedPrefs::DeleteKey("partnershipXpGained");
    CanPauseGame = false;
    currentPartnership = 0;
    MatchPanels::HidePause(true);

    // The next batter, when one is left: a side all out sends nobody in, and a dismissed
    // player's status is never overwritten.
    const int squad = static_cast<int>(batting->players.size());
    // The wicket total is raised further down, hence the + 1: with ten wickets per innings and
    // nine down, 10 < 10 fails and nobody comes in.
    const bool inningsGoesOn = batting->currentMatchWickets + 1 < GameState::wicketsPerInnings;
    bool newBatter = false;
    if (inningsGoesOn && NewBatsmanIndex + 1 < squad) {
        PlayerRecord& next = batting->players[static_cast<std::size_t>(NewBatsmanIndex + 1)];
        // An empty status marks a player who has not batted yet. When this or a bound fails,
        // newBatter stays false and the batters' ends are left alone.
        if (next.batting.Status.value_or("").empty()) {
            ++NewBatsmanIndex;
            next.batting.Status = "not out";
            newBatter = true;
        }
    }
    // Worked out before the PlaceNewBatsman calls below, which overwrite the two indices.
    const int partner = batsmanOut == GameState::StrikerIndex ? GameState::NonStrikerIndex
                                                              : GameState::StrikerIndex;
    out->batting.currentRuns = 0;
    out->batting.currentBalls = 0;
    if (PlayerRecord* other = BattingPlayer(partner)) {
        other->batting.currentRuns = 0;
        other->batting.currentBalls = 0;
    }

    IsWicketBall = true;
    batsmanOutIndex = batsmanOut;
    // Replaces the run figure UpdateCurrentBall put in this slot. A wicket off a wide or no-ball
    // has no slot of its own, so the earlier ball's text must stay.
    if (validBall == 1 && currentBall >= 0 &&
        currentBall < static_cast<int>(batting->ballUpdate.size()))
        batting->ballUpdate[static_cast<std::size_t>(currentBall)] = "W";
    ++batting->currentMatchWickets;
    // Test matches also count wickets per innings, next to the running total.
    if (GameState::gameMode == GameMode::testMatch) {
        if (TestInningsSlot() == 1)
            ++batting->currentMatchWickets1;
        else
            ++batting->currentMatchWickets2;
    }
    // Includes any runs from this ball, as they were added before this method was called.
    out->batting.FOW = batting->currentMatchScores;

    // A run out is not credited to the bowler: no wicket is added to his figures and his run of
    // successive wickets ends.
    if (wicketType == WicketKind::runOut) {
        bowler->bowling.WicketsInBallCount = 0;
        out->batting.Status = "run out";
        if (newBatter) PlaceNewBatsmanAfterRunOut(catcherID, batsmanOut);
    } else {
        ++WicketsInOver;
        ++bowler->bowling.Wicket;
        if (GameState::gameMode == GameMode::testMatch) {
            if (TestInningsSlot() == 1)
                ++bowler->bowling.Wicket1;
            else
                ++bowler->bowling.Wicket2;
        }
        ++bowler->bowling.WicketsInBallCount;

        std::string text;
        for (const DismissalRow& row : kDismissals)
            if (row.kind == wicketType) text = row.text;
        // catcherID is a fielder number and is mapped to a squad index before it is compared with
        // the bowler. If fielder 3 maps to squad index 8 and bowler 8 is bowling, the text becomes
        // "c & b ".
        if (wicketType == WicketKind::caught) {
            const auto& map = GameState::fielderSquadIndex;
            if (catcherID >= 0 && catcherID < static_cast<int>(map.size()) &&
                map[static_cast<std::size_t>(catcherID)] == bowlerID)
                text = kCaughtAndBowled;
        }
        if (text.empty()) {
            Debug::LogError("GameCore: unknown wicket kind " + std::to_string(wicketType) +
                            "; recorded as out");
            out->batting.Status = "out";
        } else {
            out->batting.Status = text + GetBowlerShortName(bowlerID);
        }
        if (newBatter) PlaceNewBatsmanAfterDismissal(wicketType, batsmanOut);
    }

    if (canShowAnimation) {
        // A run out leaves 0 here, and the test above zero keeps 0 % 3 from counting as a third
        // wicket in a row. Wickets 3 and 6 in a row get banner 3, others banner 2 unless it was a
        // no-ball.
        const int inARow = bowler->bowling.WicketsInBallCount;
        if (inARow > 0 && inARow % 3 == 0)
            InitAnimation(3);
        else if (!ballWasNoBall)
            InitAnimation(2);
    }
    // The texts made in UpdateCurrentBall predate the wicket, so they are built again with the new
    // count.
    RefreshScoreTexts();
}

// For a run out catcherID holds the end where the wicket fell, and the new batter goes to that
// end. With striker 3, runner 4 and new batter 5, losing 3 at the bowler's end gives striker 4 and
// runner 5; losing 4 at the keeper's end gives striker 5 and runner 3.
void GameCore::PlaceNewBatsmanAfterRunOut(int catcherID, int batsmanOut) {
    int& striker = GameState::StrikerIndex;
    int& runner = GameState::NonStrikerIndex;
    const bool strikerOut = batsmanOut == striker;
    const bool runnerOut = batsmanOut == runner;
    if (!strikerOut && !runnerOut) {
        Debug::LogError("GameCore: the run-out batter " + std::to_string(batsmanOut) +
                        " is at neither end");
        return;
    }
    if (catcherID == 1) {  // out at the bowler's end
        if (strikerOut) {
            // Both names refer to the global indices, so the survivor must be copied across before
            // runner is overwritten.
            striker = runner;
            runner = NewBatsmanIndex;
        } else {
            runner = NewBatsmanIndex;
        }
    } else if (catcherID == 0) {  // out at the keeper's end
        if (strikerOut) {
            striker = NewBatsmanIndex;
        } else {
            runner = striker;
            striker = NewBatsmanIndex;
        }
    } else {
        // An end we cannot read: the new batter takes the out batter's place.
        (strikerOut ? striker : runner) = NewBatsmanIndex;
    }
}

void GameCore::PlaceNewBatsmanAfterDismissal(int wicketType, int batsmanOut) {
    int& striker = GameState::StrikerIndex;
    int& runner = GameState::NonStrikerIndex;
    if (batsmanOut == striker)
        striker = NewBatsmanIndex;
    else if (batsmanOut == runner)
        runner = NewBatsmanIndex;
    else {
        Debug::LogError("GameCore: the dismissed batter " + std::to_string(batsmanOut) +
                        " is at neither end");
        return;
    }
    // For every other kind the new batter simply stands in for the one dismissed.
    if (wicketType != WicketKind::caught) return;
    // After a catch the batters may have crossed: the striker's figure tells who faces next.
    const int partner = striker == NewBatsmanIndex ? runner : striker;
    // Below zero the surviving batter faces next and the new one goes to the other end; otherwise
    // the new batter faces. Both ends are assigned, whichever batter was out.
    if (EngineStrikerZ() < 0.0f) {
        striker = partner;
        runner = NewBatsmanIndex;
    } else {
        striker = NewBatsmanIndex;
        runner = partner;
    }
}

// ---- end of the ball -------------------------------------------------------------------------

void GameCore::CurrentBallUpdate(int /*canCountBall*/, int /*extraRun*/) {
    // Settled first because it picks the branch below: when an innings ends on the sixth ball, the
    // over's strike change is skipped.
    inningsCompleted = CheckForInningsComplete();
    if (inningsCompleted) {
        UpdateMilestones();
        CheckMaidenOver();
    } else if (currentBall == 5) {
        // Index 5 is the sixth legal ball, so the over is complete and the batters change ends for
        // the next one.
        UpdateMilestones();
        CheckMaidenOver();
        SwapStrike();
    } else {
        UpdateMilestones();
    }

    // The store receives its copies before SaveMatch at the end of this method; a value added to
    // the snapshot belongs above that call.
    SavedMatchStore::currentBall = currentBall;
    SavedMatchStore::runsScoredInOver = runsScoredInOver;
    SavedMatchStore::WicketsInOver = WicketsInOver;
    SavedMatchStore::maxRunsReached = maxRunsReached;
    SavedMatchStore::maxWidesReached = maxWidesReached;
    SavedMatchStore::currentPartnership = currentPartnership;
    SavedMatchStore::fourInOver = fourInOver;
    SavedMatchStore::sixInOver = sixInOver;
    SavedMatchStore::maxSixes = maxSixes;
    // Read after the change of strike, so these figures belong to the batter who faces the next
    // ball.
    if (PlayerRecord* striker = BattingPlayer(GameState::StrikerIndex)) {
        GameState::strikerScore = striker->batting.currentRuns;
        GameState::strikerBallPlayed = striker->batting.currentBalls;
    }
    if (PlayerRecord* runner = BattingPlayer(GameState::NonStrikerIndex)) {
        GameState::runnerScore = runner->batting.currentRuns;
        GameState::runnerBallPlayed = runner->batting.currentBalls;
    }

    // A decided match leaves no snapshot behind; any other ball is saved.
    const TeamRecord* mine = nullptr;
    if (GameState::myTeamIndex >= 0 &&
        GameState::myTeamIndex < static_cast<int>(GameState::teams.size()))
        mine = &GameState::teams[static_cast<std::size_t>(GameState::myTeamIndex)];
    // Innings count from 0, so 1 is the chase, and its end decides any match but a test.
    if (GameState::currentInnings == 1 && inningsCompleted &&
        GameState::gameMode != GameMode::testMatch)
        SavedMatchStore::DeleteSavedMatch();
    else if (GameState::gameMode == GameMode::superOver && mine &&
             mine->currentMatchWickets >= GameState::wicketsPerInnings)
        SavedMatchStore::DeleteSavedMatch();
    else
        SavedMatchStore::SaveMatch();
}
