// The figures of one plausible finished match: the user's side made 168/6 and won by 17 runs.
#include "app/FinishedMatch.h"

#include "match/GameCore.h"
#include "platform/core/GameObject.h"
#include "state/GameState.h"
#include "state/LoadTeamData.h"

namespace {

// One batter's line; player is an index into the batting side's players, in the order the loaded
// squad holds them.
struct Batting {
    int player, runs, balls;
    const char* status;
};
struct Bowling {
    int player, balls, runs, wickets;
};
// One side's innings together with the bowling it faced. The lists only view arrays that last for
// the Apply call, so an Innings must not be kept after it.
struct Innings {
    int runs, wickets, balls;
    std::initializer_list<Batting> batting;
    std::initializer_list<Bowling> bowling;  // of the other side, to this innings
};

// Writes one innings across both teams: the totals and batting figures go to the first, the
// bowling figures to the second. Called twice with the sides swapped, it leaves each team with
// both kinds. Players not listed keep what they had.
void Apply(TeamRecord& batting, TeamRecord& bowling, const Innings& innings) {
    batting.currentMatchScores = innings.runs;
    batting.currentMatchWickets = innings.wickets;
    batting.currentMatchBalls = innings.balls;
    for (const Batting& b : innings.batting) {
        // A squad shorter than the list drops the surplus lines instead of being indexed past its
        // end; the totals above stay as given.
        if (b.player >= static_cast<int>(batting.players.size())) continue;
        PlayerRecord& p = batting.players[static_cast<std::size_t>(b.player)];
        p.batting.RunsScored = b.runs;
        p.batting.BallsPlayed = b.balls;
        p.batting.Status = b.status;
    }
    for (const Bowling& b : innings.bowling) {
        if (b.player >= static_cast<int>(bowling.players.size())) continue;
        PlayerRecord& p = bowling.players[static_cast<std::size_t>(b.player)];
        p.bowling.BallsBowled = b.balls;
        p.bowling.RunsGiven = b.runs;
        p.bowling.Wicket = b.wickets;
    }
}

}  // namespace

void FinishedMatch::SetUpQuickMatch() {
    // The teams are loaded first, since the indices 0 and 1 below pick from them.
    GameObject::Create("LoadTeamData")->AddComponent<LoadTeamData>()->LoadWorldCupTeams();
    GameState::gameMode = GameMode::quickMatch;
    GameState::myTeamIndex = 0;
    GameState::opponentTeamIndex = 1;
    GameState::oversSelectedIndex = 3;  // twenty overs
    GameState::meFirstBatting = 1;
    GameState::CurrentBowlerIndex = 6;
}

void FinishedMatch::Fill(GameCore& core) {
    if (GameState::teams.size() < 2) return;
    TeamRecord& mine = GameState::teams[static_cast<std::size_t>(GameState::myTeamIndex)];
    TeamRecord& theirs = GameState::teams[static_cast<std::size_t>(GameState::opponentTeamIndex)];
    Apply(mine, theirs,
          {168,
           6,
           120,
           {{0, 64, 41, "ct off b"},
            {1, 38, 29, "not out"},
            {2, 27, 18, "b"},
            {3, 12, 10, "lbw"},
            {4, 9, 8, "run out"},
            {5, 6, 6, "b"},
            {6, 4, 8, "not out"}},
           {{6, 24, 31, 2}, {7, 24, 38, 1}, {8, 24, 29, 2}, {9, 24, 36, 0}, {10, 24, 28, 1}}});
    Apply(theirs, mine,
          {151,
           9,
           120,
           {{0, 48, 35, "ct off b"},
            {1, 11, 9, "b"},
            {2, 33, 27, "st, b"},
            {3, 21, 16, "b"},
            {4, 14, 12, "run out"},
            {5, 8, 6, "b"},
            {6, 5, 7, "lbw"},
            {7, 4, 5, "not out"}},
           {{6, 24, 27, 3}, {7, 24, 33, 2}, {8, 24, 30, 1}, {9, 24, 35, 2}, {10, 24, 22, 1}}});
    GameState::currentInnings = 1;
    // One more than the 168 made first; the reply of 151 ends 168 - 151 = 17 short.
    GameState::target = 169;
    core.CounterFour = 9;
    core.CounterSix = 4;
    core.CounterFifty = 1;
    core.CounterMaiden = 1;
    core.CounterDot = 38;
    // The three wicket counters add up to the nine that fell in the reply: 3 + 4 + 2.
    core.CounterWicketBowled = 3;
    core.CounterWicketCatch = 4;
    core.CounterWicketOthers = 2;
}
