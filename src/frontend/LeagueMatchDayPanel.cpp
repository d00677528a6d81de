// The match-day card.
#include "frontend/LeagueMatchDayPanel.h"

#include <string>

#include "frontend/BackNavigation.h"
#include "frontend/LeaguePanel.h"
#include "frontend/LeagueStandings.h"
#include "frontend/LeagueTexts.h"
#include "frontend/LineupPanel.h"
#include "frontend/MatchFeesPanel.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProtectedPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/QVAdManager.h"
#include "state/GameState.h"
#include "state/MatchFeeTable.h"

// Prepares the match-day card and takes the player from it to the fee screen, the lineup or back
// to the league hub. ShowPanel reads both teams, the fee and the standings from GameState and
// storage on each opening; the opponent is the one LeaguePanel stored while showing the hub.
// NextButtonClicked decides whether a fee is still due, and Continue starts the way into a new
// match.
void LeagueMatchDayPanel::ShowPanel() {
    BackNavigation::Install(this, [this] { BackButtonSelected(); });
    if (const TeamRecord* mine = GameState::Team(GameState::myTeamIndex)) {
        Team1Logo.Show(*mine);
        if (Team1Name) Team1Name->text = GameState::ToUpperCase(mine->name.value_or(""));
    }
    if (const TeamRecord* theirs = GameState::Team(GameState::opponentTeamIndex)) {
        Team2Logo.Show(*theirs);
        if (Team2Name) Team2Name->text = GameState::ToUpperCase(theirs->name.value_or(""));
    }
    matchFee = MatchFeeTable::GetMatchFee();
    if (ticketAmountText) ticketAmountText->text = std::to_string(matchFee);
    // The flag marks the fee of the coming match as paid: the ticket badge disappears and the
    // button reads CONTINUE.
    const bool paid = ProtectedPrefs::GetInt("LeagueStagePayment", 0) == 1;
    if (ticketGO) ticketGO->SetActive(!paid);
    if (playButtonText) playButtonText->text = paid ? "CONTINUE" : "PLAY NOW";
    ShowMatchDayTable();
    if (Panel) Panel->SetActive(true);
}

void LeagueMatchDayPanel::HidePanel() {
    if (Panel) Panel->SetActive(false);
}

void LeagueMatchDayPanel::ShowMatchDayTable() {
    const std::size_t count = GameState::teams.size();
    // Rows beyond the number of teams are switched off: with 6 teams and 8 rows, rows 6 and 7 are
    // hidden.
    for (std::size_t i = 0; i < tableInfos.size(); ++i)
        if (tableInfos[i].root) tableInfos[i].root->SetActive(i < count);
    // The order holds team indices, best first, so order[0] = 4 puts team 4 in the top row with
    // rank 1.
    const std::vector<int> order = LeagueStandings::RankStandings(GameState::pointsTableRows);
    for (std::size_t i = 0; i < order.size() && i < tableInfos.size(); ++i) {
        LeagueMatchDayTableInfo& info = tableInfos[i];
        const int t = order[i];
        const TeamRecord* team = GameState::Team(t);
        const auto row =
            LeagueTexts::ParseRow(GameState::pointsTableRows[static_cast<std::size_t>(t)]);
        if (!team || !row) {
            Debug::LogError("League: mini-table row " + std::to_string(t) + " could not be shown");
            // A bad entry skips only its own row, which keeps its earlier texts; the rows after it
            // are still filled.
            continue;
        }
        if (info.rank) info.rank->text = std::to_string(i + 1);
        if (info.teamName) info.teamName->text = team->abbr.value_or("");
        if (info.points) info.points->text = std::to_string(row->points);
        info.teamLogo.Show(*team);
        if (info.background)
            info.background->color = t == GameState::myTeamIndex ? HighlightColor : NormalColor;
    }
}

// The fee screen comes up only if the fee is unpaid and the play-offs have not begun. Without a
// fee panel in the scene, the match goes ahead directly.
void LeagueMatchDayPanel::NextButtonClicked() {
    const bool inPlayOffs =
        GameState::gameMode == GameMode::premierLeague && GameState::playOffStage >= 1;
    if (ProtectedPrefs::GetInt("LeagueStagePayment", 0) != 1 && !inPlayOffs) {
        if (MatchFeesPanel* fees = MatchFeesPanel::Instance()) {
            fees->Show();
            return;
        }
    }
    Continue();
}

void LeagueMatchDayPanel::Continue() {
    Debug::Log("Continue Play");
    HidePanel();
    // This path starts a new match, so a resume flag left from an earlier one is cleared before
    // the lineup opens.
    GameState::resumeSavedMatch = false;
    if (LineupPanel* lineup = LineupPanel::Instance()) lineup->ShowPanel();
}

void LeagueMatchDayPanel::BackButtonSelected() {
    if (QVAdManager* ads = QVAdManager::Instance()) ads->ShowInterstitial(false);
    if (LeaguePanel* hub = LeaguePanel::Instance()) hub->ShowPanel();
    HidePanel();
}
