// Line-up: rows, rename, check and the start of the match.
#include "frontend/LineupPanel.h"

#include "frontend/LeagueMatchDayPanel.h"
#include "frontend/LeaguePlayOffPanel.h"

#include <cctype>
#include <string>

#include "frontend/BackNavigation.h"
#include "frontend/HomePanel.h"
#include "frontend/MatchSettingsPanel.h"
#include "frontend/SceneLoadingPanel.h"
#include "match/TossPanel.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "services/AdLoadingPanel.h"
#include "services/AndroidToast.h"
#include "services/QVAdManager.h"
#include "state/GameState.h"
#include "state/SavedMatchStore.h"
#include "state/UserDataStore.h"

namespace {

// The cast to unsigned char is needed because std::toupper is undefined for negative values, which
// the bytes of non-ASCII names can be.
std::string UpperCase(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Returns a pointer into GameState::teams, so use it at once and do not keep it across anything
// that could resize that list. Callers must handle null for an index out of range.
TeamRecord* TeamAt(int index) {
    if (index < 0 || index >= static_cast<int>(GameState::teams.size())) return nullptr;
    return &GameState::teams[static_cast<size_t>(index)];
}

// Both elevens play in every mode but the super over, the super chase and arcade sixes.
bool OpponentElevenPlays() {
    // The first test relies on the numeric order of GameMode, so where a new mode is placed
    // decides whether the opponent's eleven is checked.
    return GameState::gameMode < GameMode::superOver || GameState::gameMode == GameMode::testMatch;
}

}  // namespace

// The tests run in order of priority: a keeper who also bowls still shows "WK". `row` counts from
// 0, so a bowler at index 7 shows "AR" and one at index 8 shows "BOWL".
const char* LineupPanel::RoleOf(const PlayerRecord& player, int row) {
    if (player.isKeeper) return "WK";
    if (player.bowling.bowlingRank.empty()) return "BAT";
    return row <= 7 ? "AR" : "BOWL";
}

void LineupPanel::ShowPanel() {
    BackNavigation::Install(this, [this] { Back(); });
    // Reset on each showing; left true from an earlier start, it would make StartMatchAfterLineup
    // return without doing anything.
    starting = false;
    SetPlayingXI();
    if (EditNamePanel) EditNamePanel->SetActive(false);
    if (Panel) Panel->SetActive(true);
}

void LineupPanel::HidePanel() {
    if (Panel) Panel->SetActive(false);
}

void LineupPanel::ShowRow(LineupPlayerInfo& row, PlayerRecord& player, int index) {
    std::string name = player.name.value_or("");
    // Names of up to 12 bytes stay whole, while one of 13 drops to 10. The shortened name goes
    // back into the record, so showing a row can change the squad, and the next SaveTeamList call
    // works with the short form.
    if (name.size() > LineupCheck::maxNameLength) {
        name.resize(shownNameLength);
        player.name = name;
    }
    // From here on only the local copy changes, so the upper case and the "(C)" mark never reach
    // the player record.
    name = UpperCase(name);
    if (player.isCaptain) name += "  (C)";
    if (row.playerNameText) row.playerNameText->text = name;
    if (row.roleInfo) row.roleInfo->text = RoleOf(player, index);
}

void LineupPanel::SetPlayingXI() {
    // Holds references to the panel's own members, so one loop fills both halves of the screen. A
    // side whose team is not loaded is skipped and keeps what it showed before.
    struct Side {
        int teamIndex;
        Ref<Text>& nameText;
        FlagView& flag;
        Rows& rows;
    };
    for (Side side :
         {Side{GameState::myTeamIndex, myTeamNameText, myTeamFlag, myTeamPlayersInfo},
          Side{GameState::opponentTeamIndex, oppTeamNameText, oppTeamFlag, oppTeamPlayersInfo}}) {
        TeamRecord* team = TeamAt(side.teamIndex);
        if (!team) continue;
        if (side.nameText) side.nameText->text = UpperCase(team->name.value_or(""));
        side.flag.Show(*team);
        // Stops at the shorter of the two lists: extra squad players have no row, and rows beyond
        // a short squad are left as they are.
        for (size_t k = 0; k < side.rows.size() && k < team->players.size(); ++k)
            ShowRow(side.rows[k], team->players[k], static_cast<int>(k));
    }
}

void LineupPanel::ValidateTeam() {
    TeamRecord* mine = TeamAt(GameState::myTeamIndex);
    TeamRecord* theirs = TeamAt(GameState::opponentTeamIndex);
    // Both teams are required even in modes that check only the user's eleven, because Validate
    // takes both by reference.
    if (!mine || !theirs) {
        Debug::LogError("LineupPanel: the two teams are not loaded");
        AndroidToast::ShowToast("The teams could not be loaded", false);
        return;
    }
    // Validate also writes the captain and keeper indices and the bowling order into the two
    // records, so this step prepares the match data as well as checking it.
    ReportLineupError(LineupCheck::Validate(*mine, *theirs, OpponentElevenPlays()));
}

// Code 0 goes straight on to the match; any other code leaves the panel open so the user can
// correct the eleven and try again.
void LineupPanel::ReportLineupError(int code) {
    if (code < 1) {
        Continue();
        return;
    }
    const std::string message = LineupCheck::Message(code);
    Debug::LogError(message);
    // The player must learn why the match does not start.
    if (!message.empty()) AndroidToast::ShowToast(message, true);
}

void LineupPanel::Continue() {
    // Cleared before the start sequence, so what follows is treated as a new match and not as the
    // continuation of a saved one.
    GameState::resumeSavedMatch = false;
    StartMatchAfterLineup();
}

void LineupPanel::Back() {
    if (QVAdManager* ads = QVAdManager::Instance()) ads->ShowInterstitial(false);
    // The panel to return to depends on the mode: the settings for a quick match, the league
    // panels for the premier league, the home panel for all others. This panel is hidden last in
    // each case.
    if (GameState::gameMode == GameMode::quickMatch) {
        if (MatchSettingsPanel* settings = MatchSettingsPanel::Instance()) settings->ShowPanel();
    } else if (GameState::gameMode == GameMode::premierLeague) {
        // Back to where the league match was chosen: the match day, or the bracket.
        if (GameState::playOffStage >= 1) {
            if (LeaguePlayOffPanel* playOff = LeaguePlayOffPanel::Instance()) playOff->ShowPanel();
        } else if (LeagueMatchDayPanel* day = LeagueMatchDayPanel::Instance()) {
            day->ShowPanel();
        }
    } else if (HomePanel* home = HomePanel::Instance()) {
        home->ShowPanel();
    }
    HidePanel();
}

// Slots run through both elevens: 0 to 10 are the user's players, and from 11 on the opponent's,
// so slot 14 is the opponent's row 3. The team and row are remembered in the edit fields for
// SavePlayerName.
void LineupPanel::EditPlayerNames(int slot) {
    const bool mine = slot < LineupCheck::elevenSize;
    editTeamIndex = mine ? GameState::myTeamIndex : GameState::opponentTeamIndex;
    editPlayerIndex = mine ? slot : slot - LineupCheck::elevenSize;
    TeamRecord* team = TeamAt(editTeamIndex);
    if (!team || editPlayerIndex < 0 || editPlayerIndex >= static_cast<int>(team->players.size()))
        return;
    if (name_InputField)
        name_InputField->SetText(
            UpperCase(team->players[static_cast<size_t>(editPlayerIndex)].name.value_or("")));
    if (EditNamePanel) EditNamePanel->SetActive(true);
}

void LineupPanel::SavePlayerName() {
    // Without an input field the text counts as empty, which CleanName turns into nothing, so the
    // user sees the same message as for a blank name. The edit panel stays open for another try.
    const auto name = LineupCheck::CleanName(name_InputField ? name_InputField->text() : "");
    if (!name) {
        AndroidToast::ShowToast("Invalid Name", false);
        return;
    }
    TeamRecord* team = TeamAt(editTeamIndex);
    // Checked again because this method relies on fields set by an earlier call, and the team list
    // may differ by now.
    if (!team || editPlayerIndex < 0 || editPlayerIndex >= static_cast<int>(team->players.size()))
        return;
    Debug::Log("Renamed player: " + *name);
    PlayerRecord& player = team->players[static_cast<size_t>(editPlayerIndex)];
    player.name = *name;
    Rows& rows = editTeamIndex == GameState::myTeamIndex ? myTeamPlayersInfo : oppTeamPlayersInfo;
    // Only players with a row on screen are redrawn; the record is changed and stored either way.
    if (editPlayerIndex < static_cast<int>(rows.size()))
        ShowRow(rows[static_cast<size_t>(editPlayerIndex)], player, editPlayerIndex);
    UserDataStore::SaveTeamList();
    HideEditNamePanel();
}

void LineupPanel::HideEditNamePanel() {
    if (EditNamePanel) EditNamePanel->SetActive(false);
}

void LineupPanel::StartMatchAfterLineup() {
    // The ad leaves time for a second tap on the start button. Without this flag that tap would
    // run the sequence again and reach OnMatchAdFinished twice.
    if (starting) return;
    starting = true;
    // The Back handler is removed before the ad, so Back() cannot open another panel while the
    // match is starting.
    BackNavigation::Clear();
    HidePanel();
    if (HomePanel* home = HomePanel::Instance()) home->HidePanel();
    // Provisional sides; the match controller sets them again for each innings.
    const bool userBats = (GameState::meFirstBatting == 1) == (GameState::currentInnings == 0);
    // The user bats in innings 0 when meFirstBatting is 1, and in innings 1 when it is not. With
    // meFirstBatting 0 and currentInnings 1, both comparisons are false, hence equal, and the
    // user's team bats.
    GameState::BattingTeamIndex = userBats ? GameState::myTeamIndex : GameState::opponentTeamIndex;
    GameState::BowlingTeamIndex = userBats ? GameState::opponentTeamIndex : GameState::myTeamIndex;
    UserDataStore::SaveTeamList();
    // The callback runs after the countdown, so it captures a Ref and tests it before use instead
    // of relying on a raw `this`. With no ad panel the match goes on immediately.
    Ref<LineupPanel> self(this);
    if (AdLoadingPanel* ad = AdLoadingPanel::Instance())
        ad->ShowMRECLoadingAD(matchAdSeconds, [self] {
            if (self) self->OnMatchAdFinished();
        });
    else
        OnMatchAdFinished();
}

// The matches of two full innings are tossed for; the others go straight to the match scene.
void LineupPanel::OnMatchAdFinished() {
    // Filled before the branch, so the overs table is ready on both the toss path and the direct
    // path.
    GameState::FillOversTable();
    TossPanel* toss = TossPanel::Instance();
    // If there is no toss panel, these modes also fall through to the direct start below. On the
    // toss path this method neither sets matchStarting nor deletes the saved match.
    if (toss && GameState::gameMode < GameMode::superOver) {
        HidePanel();
        toss->ShowPanel();
        return;
    }
    // Set before the scene change is requested, so the flag is already in place when the "Game"
    // scene loads.
    GameState::matchStarting = true;
    SavedMatchStore::DeleteSavedMatch();  // a new match of this mode replaces the saved one
    if (SceneLoadingPanel* loading = SceneLoadingPanel::Instance())
        loading->ShowSceneLoading("Game");
}
