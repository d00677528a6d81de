// What a match counts for the user's reward and statistics: per-match counters kept in the
// protected store (so a resumed match keeps them), career totals, streaks of the batting side,
// fifties and hundreds with their celebrations, maiden overs and the test match's loft meter.
#include "match/GameCore.h"

#include <algorithm>
#include <cmath>

#include "engine/GameEngine.h"
#include "match/MatchPanels.h"
#include "platform/core/ProtectedPrefs.h"
#include "state/BallResult.h"
#include "state/GameState.h"
#include "state/UserDataStore.h"

namespace {

// A row ties a stored name to the GameCore field that holds its value, so one loop can clear, load
// or store the whole set through the member pointer.
struct CounterRow {
    const char* name;
    int GameCore::*field;
};
// DeleteKeys, LoadCounters and StoreCounters see nothing but these rows, so a counter left out
// would survive into the next match and be lost on a resume. The names must match the ones passed
// to AddToCounter, or a count would be saved under a key that LoadCounters does not read.
constexpr CounterRow kCounters[] = {
    {"CounterFour", &GameCore::CounterFour},
    {"CounterSix", &GameCore::CounterSix},
    {"CounterMaiden", &GameCore::CounterMaiden},
    {"CounterDot", &GameCore::CounterDot},
    {"CounterWicketBowled", &GameCore::CounterWicketBowled},
    {"CounterWicketCatch", &GameCore::CounterWicketCatch},
    {"CounterWicketOthers", &GameCore::CounterWicketOthers},
    {"CounterFifty", &GameCore::CounterFifty},
    {"CounterCentury", &GameCore::CounterCentury},
    {"CounterPerOversPlayed", &GameCore::CounterPerOversPlayed},
    {"CounterOppSix", &GameCore::CounterOppSix},
};

// Per-match markers of the rebowl offers, deleted with the counters at a new match.
constexpr const char* kMatchMarkers[] = {"duckout",    "3wides",      "aifirstsix",
                                         "lastwicket", "firstwicket", "lastball"};

// Career keys are used without ModeKey, so the game modes share one total and DeleteKeys leaves it
// alone. A key not yet stored starts from 0.
void AddToCareer(const char* key) {
    ProtectedPrefs::SetInt(key, ProtectedPrefs::GetInt(key, 0) + 1);
}

}  // namespace

void GameCore::DeleteKeys() {
    for (const char* marker : kMatchMarkers)
        ProtectedPrefs::DeleteKey(ModeKey(marker));
    // The fields are zeroed along with their keys; otherwise the next StoreCounters would write
    // the finished match's numbers back.
    for (const CounterRow& row : kCounters) {
        ProtectedPrefs::DeleteKey(ModeKey(row.name));
        this->*row.field = 0;
    }
}

// A missing key gives 0, and a negative stored value is raised to 0, so the fields start from a
// usable count.
void GameCore::LoadCounters() {
    for (const CounterRow& row : kCounters)
        this->*row.field = std::max(0, ProtectedPrefs::GetInt(ModeKey(row.name), 0));
}

void GameCore::StoreCounters() {
    for (const CounterRow& row : kCounters)
        ProtectedPrefs::SetInt(ModeKey(row.name), this->*row.field);
}

// The counter is a reference to the field itself, and the new value is stored at once, so a match
// broken off after this ball resumes with it counted.
void GameCore::AddToCounter(int& counter, const char* name) {
    ++counter;
    ProtectedPrefs::SetInt(ModeKey(name), counter);
}

// ---- streaks and counters of a ball ------------------------------------------------------------

void GameCore::ApplyStreaks(int validBall, int runsScored, int extraRun, int isWicket,
                            int wicketType) {
    const bool userBats = UserBats();
    const bool wicket = isWicket == 1;
    if (runsScored == 0 && extraRun == 0) {
        // A runless ball ends the boundary streaks if it was valid; an invalid one leaves them as
        // they were.
        if (validBall == 1) {
            GameState::fourStreak = 0;
            GameState::sixStreak = 0;
        }
        // A wicket ball is not a dot ball here, and dots are credited only while the user's side
        // bowls.
        if (!wicket) {
            GameState::wicketStreak = 0;
            if (!userBats) AddToCounter(CounterDot, "CounterDot");
        }
    }
    // This also covers balls with runs or extras, which skipped the block above: without a wicket
    // the wicket streak ends whatever was scored.
    if (!wicket) GameState::wicketStreak = 0;

    if (wicket) {
        // A wicket on an invalid ball, such as a run out off a no-ball, neither lengthens nor
        // breaks the wicket streak. On a valid ball the boundary streaks end even if runs were
        // completed before the dismissal.
        if (validBall == 1) {
            GameState::fourStreak = 0;
            GameState::sixStreak = 0;
            ++GameState::wicketStreak;
        }
        // The user is paid for wickets his side takes. A wicket type outside the three groups
        // below changes no counter.
        if (!userBats) {
            if (wicketType == WicketKind::bowled)
                AddToCounter(CounterWicketBowled, "CounterWicketBowled");
            else if (wicketType == WicketKind::caught || wicketType == WicketKind::caughtBehind)
                AddToCounter(CounterWicketCatch, "CounterWicketCatch");
            else if (wicketType == WicketKind::legBefore || wicketType == WicketKind::runOut ||
                     wicketType == WicketKind::stumped)
                AddToCounter(CounterWicketOthers, "CounterWicketOthers");
        }
    }
}

// Match totals and streaks move for either side, and a boundary of one kind ends the streak of the
// other: 6, 6, 4 leaves sixStreak at 0 and fourStreak at 1. Runs other than 4 and 6 change
// nothing.
void GameCore::CountBoundary(int runs) {
    const bool userBats = UserBats();
    if (runs == 4) {
        ++GameState::matchFours;
        ++GameState::fourStreak;
        GameState::sixStreak = 0;
        if (userBats) {
            AddToCounter(CounterFour, "CounterFour");
            AddToCareer("PlayerFourCounter");
        }
    } else if (runs == 6) {
        GameState::fourStreak = 0;
        ++GameState::sixStreak;
        ++GameState::matchSixes;
        if (userBats) {
            AddToCounter(CounterSix, "CounterSix");
            AddToCareer("PlayerSixesCounter");
            AddToCareer("ArcadeSixes");
            UserDataStore::LoadArcadeSixesCount();
        } else {
            // The opponent's sixes have a counter of their own, while his fours show only in
            // matchFours and the streak.
            AddToCounter(CounterOppSix, "CounterOppSix");
        }
    }
}

// ApplyStreaks and CountBoundary change the streaks in memory alone; this call is what carries
// them to the store.
void GameCore::WriteStreakKeys() {
    ProtectedPrefs::SetInt(ModeKey("contwik"), GameState::wicketStreak);
    ProtectedPrefs::SetInt(ModeKey("contsix"), GameState::sixStreak);
    ProtectedPrefs::SetInt(ModeKey("contfour"), GameState::fourStreak);
}

// ---- fifties and hundreds ----------------------------------------------------------------------

void GameCore::UpdateMilestones() {
    // The flags are set for either side's batters, but only the user's are counted. The flag makes
    // a fifty count once, and the test is >= 50, so going from 48 to 54 is not missed.
    // CelebrateMilestone and IsMilestoneReached look for flags still unset, so they have to run
    // before this for the same ball.
    const bool userBats = UserBats();
    const int batters[] = {GameState::StrikerIndex, GameState::NonStrikerIndex};
    for (int index : batters) {
        PlayerRecord* batter = BattingPlayer(index);
        if (batter && !batter->reachedHalfCentury && batter->batting.RunsScored >= 50) {
            batter->reachedHalfCentury = true;
            if (userBats) AddToCounter(CounterFifty, "CounterFifty");
        }
    }
    for (int index : batters) {
        PlayerRecord* batter = BattingPlayer(index);
        if (batter && !batter->reachedCentury && batter->batting.RunsScored >= 100) {
            batter->reachedCentury = true;
            if (userBats) AddToCounter(CounterCentury, "CounterCentury");
        }
    }
}

// The window of 5 covers a landmark passed by one hit: 49 plus a six is 55, and 55 % 50 is 5. The
// first unset flag decides alone, so a batter without his fifty flag is not tested for the
// hundred. Past the hundred, 150 to 155, 200 to 205 and so on qualify while milestoneFlag is
// clear.
bool GameCore::IsMilestoneReached(int /*ignored*/, int batterIndex) const {
    const PlayerRecord* batter = BattingPlayer(batterIndex);
    if (!batter) return false;
    const int runs = batter->batting.RunsScored;
    if (!batter->reachedHalfCentury) return runs >= 50 && runs % 50 <= 5;
    if (!batter->reachedCentury) return runs >= 100 && runs % 100 <= 5;
    return runs >= 150 && runs % 50 <= 5 && !batter->milestoneFlag;
}

Routine GameCore::CelebrateMilestone(int runs, int canCountBall, int extraRun) {
    // Copied before the ball is updated and the wait begins, so the branch after the wait still
    // judges this ball, whatever happens to the member meanwhile.
    const bool noBall = ballWasNoBall;
    const int batters[] = {GameState::StrikerIndex, GameState::NonStrikerIndex};
    for (int index : batters) {
        // The fifty and hundred flags are only read here; UpdateMilestones sets them.
        const PlayerRecord* batter = BattingPlayer(index);
        if (!batter) continue;
        if (!batter->reachedHalfCentury && batter->batting.RunsScored >= 50)
            if (auto* e = Engine()) e->BatsmanCelebration("halfcentury");
        if (!batter->reachedCentury && batter->batting.RunsScored >= 100)
            if (auto* e = Engine()) e->BatsmanCelebration("century");
    }
    for (int index : batters) {
        PlayerRecord* batter = BattingPlayer(index);
        if (!batter) continue;
        const int total = batter->batting.RunsScored;
        // Later fifties reuse the century celebration. UpdateMilestones does not touch
        // milestoneFlag, so it is set here to keep the next ball, say from 151 to 152, from
        // celebrating again.
        if (total >= 150 && total % 50 <= 5 && batter->reachedCentury && !batter->milestoneFlag) {
            batter->milestoneFlag = true;
            if (auto* e = Engine()) e->BatsmanCelebration("century");
        }
    }
    CurrentBallUpdate(canCountBall, extraRun);
    co_await WaitForSeconds(3.0f);

    if (auto* e = Engine()) e->DestroyCelebrationBatsman();
    // A boundary off a no-ball skips InitAnimation and goes straight to the replay step. If
    // replays are off or the engine shows none, ReplayIsNotShown carries the play on in its place.
    if (noBall) {
        if (runs == 4 || runs == 6) {
            if (GameState::replaysEnabled) {
                GameIsOnReplay();
                if (!EngineShowReplay()) ReplayIsNotShown();
            } else {
                ReplayIsNotShown();
            }
        } else {
            FinishBall();
        }
    } else if (runs == 6) {
        InitAnimation(1);
    } else if (runs == 4) {
        InitAnimation(0);
    } else {
        FinishBall();
    }
}

// ---- maiden overs and the loft meter -----------------------------------------------------------

void GameCore::CheckMaidenOver() {
    // The test passes at one value of currentBall, so this must be called while it is still 5;
    // once the count has moved on, the maiden is not recorded.
    if (runsScoredInOver > 0 || currentBall != 5) return;
    if (!UserBats()) AddToCounter(CounterMaiden, "CounterMaiden");
    if (PlayerRecord* bowler = BowlingPlayer(GameState::CurrentBowlerIndex)) {
        ++bowler->bowling.Maiden;
        if (GameState::gameMode == GameMode::testMatch) {
            // Innings 0 and 1 go to Maiden1, later ones to Maiden2; the overall Maiden figure has
            // already grown by one.
            if (GameState::currentInnings < 2)
                ++bowler->bowling.Maiden1;
            else
                ++bowler->bowling.Maiden2;
        }
    }
    MatchPanels::UpdateBowlingCard();
}

float GameCore::MeterStepByDifficulty(int runs, int isWicket) const {
    const std::string& difficulty = GameState::difficultyMode;
    // A difficulty other than "easy" and "hard" takes the middle column. Over choices 0 and 1 use
    // the first row, 2 and 3 the second, and higher ones the third.
    const std::size_t column = difficulty == "easy" ? 0 : difficulty == "hard" ? 2 : 1;
    const int choice = GameState::oversSelectedIndex;
    const std::size_t row = choice < 2 ? 0 : choice < 4 ? 1 : 2;
    if (runs == 6) return 0.0f;
    if (runs == 0) return isWicket == 1 ? -1.0f : 0.0f;
    // Rounded up, so a scoring shot adds at least a whole point. With a table entry of 7, a four
    // would give 30 / 7 * 4 = 17.1, hence 18. The entry is a divisor and must not be zero.
    return std::ceil(30.0f / meterStepTable[row][column] * static_cast<float>(runs));
}

void GameCore::UpdateLoftMeter(int batterIndex, int runs, int isWicket) {
    PlayerRecord* batter = BattingPlayer(batterIndex);
    const TeamRecord* batting = BattingTeam();
    if (!batter || !batting) return;
    float& meter = batter->LoftMeterFill;
    if (GameState::loftedShots) {
        // A lofted shot discards the old fill and restarts from 70, less a cost for the side's
        // wickets. The division is whole: 5 wickets cost 2 * 2.0 and leave 66, 7 wickets cost 3 *
        // 2.5 and leave 62.5.
        meter = 70.0f;
        const int wickets = batting->currentMatchWickets;
        // A full meter stays full until a lofted shot is played, even through a wicket.
        meter -= static_cast<float>(wickets / 2) * (wickets >= 7 ? 2.5f : 2.0f);
    } else if (meter < 100.0f) {
        meter += MeterStepByDifficulty(runs, isWicket);
    }
    meter = std::clamp(meter, 30.0f, 100.0f);
    // The flag is used up here, so the next ball does not restart the meter unless it is lofted
    // too.
    GameState::loftedShots = false;
    MatchPanels::FillLoftMeter(batterIndex);
}
