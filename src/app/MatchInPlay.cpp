// The chase's figures written as the controller would have left them after the last ball.
#include "app/MatchInPlay.h"

#include <string>

#include "match/GameCore.h"
#include "match/MatchIntroPanel.h"
#include "match/MatchPanels.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "state/GameState.h"

void MatchInPlay::Show(GameCore& core, bool six) {
    if (GameState::teams.size() < 2) return;
    // The user's side bats second, chasing 150.
    GameState::currentInnings = 1;
    GameState::BattingTeamIndex = GameState::myTeamIndex;
    GameState::BowlingTeamIndex = GameState::opponentTeamIndex;
    GameState::target = 150;
    GameState::matchOvers = 20;
    GameState::powerPlay = false;
    TeamRecord& batting = *GameCore::BattingTeam();
    TeamRecord& bowling = *GameCore::BowlingTeam();
    batting.currentMatchScores = six ? 137 : 131;
    batting.currentMatchWickets = 3;
    batting.currentMatchBalls = six ? 105 : 104;
    GameState::StrikerIndex = 3;
    GameState::NonStrikerIndex = 4;
    batting.players[3].batting.RunsScored = six ? 42 : 36;
    batting.players[3].batting.BallsPlayed = six ? 28 : 27;
    batting.players[4].batting.RunsScored = 19;
    batting.players[4].batting.BallsPlayed = 15;
    GameState::CurrentBowlerIndex = 8;
    bowling.players[8].bowling.BallsBowled = six ? 21 : 20;
    bowling.players[8].bowling.RunsGiven = six ? 35 : 29;
    bowling.players[8].bowling.Wicket = 2;
    const int balls = batting.currentMatchBalls;
    GameState::currentRunRate = batting.currentMatchScores * 6.0f / static_cast<float>(balls);
    GameState::requiredRunRate = (GameState::target - batting.currentMatchScores) * 6.0f /
                                 static_cast<float>(GameState::matchOvers * 6 - balls);
    core.ScoreStr = std::to_string(batting.currentMatchScores) + "-3";
    core.OversStr = core.GetOverStr() + "(" + std::to_string(GameState::matchOvers) + ")";

    // The over so far: a single, a four, a wicket, two off a no-ball (and a six).
    MatchPanels::StartStripOver();
    for (const char* ball : {"1", "4", "W"})
        MatchPanels::AddBallToList(ball, " ");
    MatchPanels::AddBallToList("2", "nb");
    if (six) MatchPanels::AddBallToList("6", " ");

    // Play is on: the opening card, which its fly-over would still show, has gone.
    if (auto* card = MatchIntroPanel::Instance(); card && card->Panel)
        Object::Destroy(card->Panel.get());
    MatchPanels::HideScoreStrip(false);
    MatchPanels::ShowStripTarget(true);
    MatchPanels::UpdateScoreStrip();
    MatchPanels::UpdateTargetToWin();
    if (six) {
        MatchPanels::StartBanner(1);
        MatchPanels::ShowSixDistance(94);
        // Held on the banner: its two seconds run on game time, which stops here.
        Time::timeScale = 0.0f;
    }
}
