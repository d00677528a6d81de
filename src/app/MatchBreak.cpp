// The break screens' figures, written as the controller would have left them.
#include "app/MatchBreak.h"

#include <string>

#include "engine/GameEngine.h"
#include "frontend/TournamentFailedPanel.h"
#include "match/BatsmanEntryInfo.h"
#include "match/GameCore.h"
#include "match/MatchIntroPanel.h"
#include "match/MatchPanels.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Tween.h"
#include "state/GameState.h"

namespace {

// One batter's figures by squad index. In the chase below the batters still in carry a fow of 0.
struct Batter {
    int player, runs, balls, fours, sixes, fow;
    const char* status;
};

// Sets the team totals alone. Nothing derives them from the players, so a change to the figures
// here or in the lists has to be matched by hand in the other.
void SetInnings(TeamRecord& team, int runs, int wickets, int balls, int extras) {
    team.currentMatchScores = runs;
    team.currentMatchWickets = wickets;
    team.currentMatchBalls = balls;
    team.currentMatchExtras = extras;
}

// Overwrites the listed batters only; an index beyond the squad is skipped.
void SetBatters(TeamRecord& team, std::initializer_list<Batter> batters) {
    for (const Batter& b : batters) {
        if (b.player >= static_cast<int>(team.players.size())) continue;
        BattingStats& s = team.players[static_cast<std::size_t>(b.player)].batting;
        s.RunsScored = b.runs;
        s.BallsPlayed = b.balls;
        s.Fours = b.fours;
        s.Sixes = b.sixes;
        s.FOW = b.fow;
        s.Status = b.status;
    }
}

// The side's bowlers in squad order get these legal balls, runs and wickets.
void SetBowlers(TeamRecord& team, std::initializer_list<std::array<int, 4>> figures) {
    // Players and figures advance separately: a player with no bowling style, or an empty one, is
    // passed over without using up a figure. Bowlers beyond the end of the list keep what they
    // had, and figures left over when the squad runs out are dropped.
    auto figure = figures.begin();
    for (PlayerRecord& p : team.players) {
        if (figure == figures.end()) break;
        if (p.bowling.bowlingStyle.value_or("").empty()) continue;
        p.bowling.BallsBowled = (*figure)[0];
        p.bowling.RunsGiven = (*figure)[1];
        p.bowling.Wicket = (*figure)[2];
        // The fourth number of each figure: {24, 29, 1, 1} in the chase gives its bowler one
        // maiden.
        p.bowling.Maiden = (*figure)[3];
        ++figure;
    }
}

// Builds the controller's strings from the batting side's totals, so it runs last, once the sides,
// the totals and matchOvers are set. The chase gives "131-3", "EXTRAS 9" and an overs text ending
// in "(20)".
void ControllerTexts(GameCore& core) {
    const TeamRecord& batting = *GameCore::BattingTeam();
    core.ScoreStr = std::to_string(batting.currentMatchScores) + "-" +
                    std::to_string(batting.currentMatchWickets);
    core.ExtraStr = "EXTRAS " + std::to_string(batting.currentMatchExtras);
    core.OversStr = core.GetOverStr() + "(" + std::to_string(GameState::matchOvers) + ")";
}

// The user's side chasing 151 after 17 overs at 131 for 3.
void Chase(GameCore& core) {
    GameState::currentInnings = 1;
    // The sides are assigned before the helpers below fetch them as batting and bowling team.
    GameState::BattingTeamIndex = GameState::myTeamIndex;
    GameState::BowlingTeamIndex = GameState::opponentTeamIndex;
    // One more than the 150 the other side made.
    GameState::target = 151;
    GameState::powerPlay = false;
    TeamRecord& batting = *GameCore::BattingTeam();
    TeamRecord& bowling = *GameCore::BowlingTeam();
    SetInnings(bowling, 150, 7, 120, 8);
    // 102 balls are 17 overs of six. The five batters' balls add up to the same 102, and their 122
    // runs plus 9 extras make the 131.
    SetInnings(batting, 131, 3, 102, 9);
    SetBatters(batting, {{0, 38, 27, 4, 1, 61, "ct Kulote b Ingwal"},
                         {1, 12, 15, 1, 0, 23, "b Zaqvi"},
                         {2, 27, 20, 2, 1, 94, "run out (Qaqvi)"},
                         {3, 31, 22, 3, 1, 0, "not out"},
                         {4, 14, 18, 1, 0, 0, "not out"}});
    // Squad indices of the two batters listed as "not out" above.
    GameState::StrikerIndex = 3;
    GameState::NonStrikerIndex = 4;
    for (PlayerRecord& p : batting.players)
        p.shortName = p.name.value_or("");
    for (PlayerRecord& p : bowling.players)
        p.shortName = p.name.value_or("");
    // Also 102 balls and 122 runs in all, to agree with the batting side's figures.
    SetBowlers(bowling,
               {{24, 31, 1, 0}, {18, 26, 0, 0}, {24, 29, 1, 1}, {18, 22, 1, 0}, {18, 14, 0, 0}});
    ControllerTexts(core);
}

// The user's side bowling in the first innings: 12 overs gone, the first bowler just bowled.
void UserBowling(GameCore& core) {
    // First innings, hence no target to chase.
    GameState::currentInnings = 0;
    GameState::BattingTeamIndex = GameState::opponentTeamIndex;
    GameState::BowlingTeamIndex = GameState::myTeamIndex;
    GameState::target = 0;
    GameState::powerPlay = false;
    TeamRecord& batting = *GameCore::BattingTeam();
    TeamRecord& bowling = *GameCore::BowlingTeam();
    // 72 balls are 12 overs. The bowlers' balls below add up to 72, their runs to 91, which with 6
    // extras make the 97.
    SetInnings(batting, 97, 2, 72, 6);
    for (PlayerRecord& p : bowling.players)
        p.shortName = p.name.value_or("");
    SetBowlers(bowling,
               {{24, 25, 1, 0}, {18, 20, 0, 0}, {18, 27, 1, 0}, {12, 19, 0, 0}, {0, 0, 0, 0}});
    // The same style test as in SetBowlers, so this finds the player who received the first
    // figure, 24 balls for 25 runs. With no bowler in the squad the index stays as it was.
    for (std::size_t i = 0; i < bowling.players.size(); ++i)
        if (!bowling.players[i].bowling.bowlingStyle.value_or("").empty()) {
            GameState::CurrentBowlerIndex = static_cast<int>(i);
            break;
        }
    ControllerTexts(core);
}

}  // namespace

// Names accepted here need a branch in Show: one without it would fall through to the chase and
// open no panel.
bool MatchBreak::Exists(std::string_view screen) {
    for (std::string_view s : {"battingcard", "bowlingcard", "endofover", "pause", "target",
                               "entrycard", "exitcard", "fieldsetup", "leaguefailed"})
        if (s == screen) return true;
    return false;
}

void MatchBreak::Show(GameCore& core, std::string_view screen) {
    // The helpers dereference the batting and bowling teams without a check, so nothing is set up
    // unless two sides are loaded.
    if (GameState::teams.size() < 2) return;
    // Set ahead of both scenarios, as ControllerTexts prints it.
    GameState::matchOvers = 20;
    Random::InitState(7);  // the computer's and the preselected bowler replay alike
    // Play is on: the opening card, which its fly-over would still show, has gone.
    if (auto* card = MatchIntroPanel::Instance(); card && card->Panel)
        Object::Destroy(card->Panel.get());
    // Hidden for every screen here; the field set-up and the pause menu bring it back once their
    // figures are in.
    MatchPanels::HideScoreStrip(true);
    if (screen == "fieldsetup") {
        // The user bowls the next ball: the strip, the field panel and its buttons.
        UserBowling(core);
        GameState::fielderChangeIndex = 14;
        if (auto* engine = GameEngine::Instance()) engine->ResetFielders();
        MatchPanels::RestoreFieldPreview();
        MatchPanels::HideScoreStrip(false);
        MatchPanels::UpdateScoreStrip();
        MatchPanels::HideFieldPanel(false);
        MatchPanels::ShowFieldPanelButtons(true);
        return;
    }
    if (screen == "leaguefailed") {
        // The league ended at this match without the title: its card in place of the way home.
        if (auto* failed = TournamentFailedPanel::Instance()) failed->CanShow = true;
        MatchPanels::ShowTournamentFailed();
        return;
    }
    if (screen == "target") {
        // The computer's side made 150 in its twenty overs.
        UserBowling(core);
        // Replaces the 97 for 2 that UserBowling has just written, so it has to follow that call.
        SetInnings(*GameCore::BattingTeam(), 150, 7, 120, 8);
        MatchPanels::ShowTargetPanel();
        return;
    }
    if (screen == "bowlingcard") {
        // The figures and the current bowler go in before the card is reset and opened.
        UserBowling(core);
        MatchPanels::ResetBowlingCard();
        MatchPanels::RestoreBowlingCard();
        MatchPanels::CloseBowlingCardOver();
        core.ShowBowlingScorecard();
        return;
    }
    // The screens left all share the chase, and the batting card is prepared for each of them,
    // shown or not.
    Chase(core);
    MatchPanels::ResetBattingCard();
    MatchPanels::RestoreBattingCard();
    if (screen == "battingcard") {
        MatchPanels::UpdateBattingCard();
        MatchPanels::ShowBattingCard(true);
    } else if (screen == "endofover") {
        MatchPanels::ShowEndOfOverPanel();
    } else if (screen == "entrycard") {
        // Batters 0 to 4 have been in, so squad index 5 is the next to walk out.
        MatchPanels::FillEntryCard(GameState::BattingTeamIndex, 5);
        MatchPanels::ShowEntryCard(true);
        // Held at the end of its entrance, so the picture does not depend on the frame rate.
        if (auto* card = BatsmanEntryInfo::Instance()) Tween::KillOwned(card, true);
    } else if (screen == "exitcard") {
        // Batter 2, run out for 27, has the latest fall of the three: 94, after 23 and 61.
        MatchPanels::FillExitCard(GameState::BattingTeamIndex, 2);
        MatchPanels::ShowExitCard(true);
    } else if (screen == "pause") {
        MatchPanels::HideScoreStrip(false);
        MatchPanels::UpdateScoreStrip();
        // Raised before the pause is asked for, whatever the match's opening left in it.
        core.CanPauseGame = true;
        core.GamePaused(true);
    }
}
