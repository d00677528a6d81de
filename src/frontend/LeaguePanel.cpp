// The league hub.
#include "frontend/LeaguePanel.h"

#include "frontend/BackNavigation.h"
#include "frontend/HomePanel.h"
#include "frontend/LeagueMatchDayPanel.h"
#include "frontend/LeaguePlayOffBracket.h"
#include "frontend/LeaguePlayOffPanel.h"
#include "frontend/LeagueStandings.h"
#include "frontend/LeagueTexts.h"
#include "frontend/Popup.h"
#include "frontend/SceneLoadingPanel.h"
#include "frontend/StorePanel.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProtectedPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/QVAdManager.h"
#include "state/GameState.h"
#include "state/MatchFeeTable.h"
#include "state/SavedMatchStore.h"
#include "state/UserDataStore.h"

namespace {

// Runs the league stage from its hub: fixture cards, points table, and the way into the next match
// or the play-offs. ShowPanel reloads the stored progress, plays out the other teams' pending
// fixtures and then draws the cards and the table from the result. GameState holds the shared
// progress, and comparing leagueMatchesPlayed with totalLeagueMatches decides between another
// league match and the play-offs. When the stage ends, the league data gives way to the bracket; a
// reset clears both and returns to the league choice.
void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

void SetActive(const Ref<GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

void AskInterstitial() {
    if (QVAdManager* ads = QVAdManager::Instance()) ads->ShowInterstitial(false);
}

// Gives -1 when the player's team is not loaded or the index lies outside its fixture list.
int OpponentOfFixture(int index) {
    const TeamRecord* mine = GameState::Team(GameState::myTeamIndex);
    if (!mine || index < 0 || index >= static_cast<int>(mine->fixtures.size())) return -1;
    return mine->fixtures[static_cast<std::size_t>(index)].opponentIndex;
}

}  // namespace

void LeaguePanel::ShowPanel() {
    BackNavigation::Install(this, [this] { BackButtonClicked(); });
    // Progress is loaded first, as the table, the fixture cards and the play-off test below all
    // build on it.
    LeagueStandings::LoadLeagueProgress();
    GameState::pointsTableRows =
        LeagueStandings::LoadPointsTable(static_cast<int>(GameState::teams.size()));
    SetText(leagueTitle, LeagueStandings::LeagueTitle());
    fixtureParts = LeagueTexts::Split(LeagueStandings::FixtureListText(), '&');
    // The own team index must be current before the fixtures are shown, because the opponents are
    // looked up in that team's fixture list.
    GameState::myTeamIndex = ProtectedPrefs::GetInt("premierleaguemti", 0);
    totalLeagueMatches = LeagueStandings::TotalLeagueMatches();
    Debug::Log(GameState::leagueMatchesPlayed < totalLeagueMatches ? "Group Matches"
                                                                   : "Show PlayOff");
    GameState::leagueFixtureList = LeagueStandings::Fixtures();
    matchFee = MatchFeeTable::GetMatchFee();
    SetText(ticketText, std::to_string(matchFee));
    ShowLeagueFixtures();
    // Saved after ShowLeagueFixtures, since simulating the other teams' matches there can move the
    // league on.
    if (!ProtectedPrefs::Save()) Debug::LogError("League: progress could not be saved");
    // Drawn after the simulation too, so that the table is built from the rows as they stand once
    // the pending fixtures are done.
    RefreshPointsTable();
    SetActive(Panel, true);
    if (HomePanel* home = HomePanel::Instance()) home->HidePanel();
}

void LeaguePanel::HidePanel() {
    SetActive(Panel, false);
}

// Plays out fixtures until the simulation declines one or the list ends. The loop does not move
// leagueMatchIndex itself, so SimulateOtherFixture has to advance it whenever it returns true, or
// the loop would not end.
void LeaguePanel::SimulatePendingFixtures() {
    const std::vector<std::string>& fixtures = GameState::leagueFixtureList;
    while (GameState::leagueMatchIndex < static_cast<int>(fixtures.size()) &&
           LeagueStandings::SimulateOtherFixture(fixtures, GameState::leagueMatchIndex)) {
    }
}

// The simulation runs before the winner and result texts are split, and those arrays must be
// filled before ShowFixtureCard reads them.
void LeaguePanel::ShowLeagueFixtures() {
    SimulatePendingFixtures();
    ShowMyTeamCard();
    winloseArray = LeagueTexts::Split(GameState::leagueWinners, '$');
    matchresultArray = LeagueTexts::Split(GameState::leagueResults, '&');
    SetText(playButtonText, SavedMatchStore::GetSavedMatchXml().empty() ? "PLAY NOW" : "CONTINUE");
    SetActive(ticketGO, ProtectedPrefs::GetInt("LeagueStagePayment", 0) != 1);
    if (GameState::leagueMatchesPlayed < totalLeagueMatches) {
        ShowFixtureCard(GameState::leagueMatchesPlayed);
    } else {
        // With the stage over, the last match is shown: after 10 of 10 matches the card is index
        // 9. The button and ticket set above are then overridden, as no league match is left to
        // play.
        ShowFixtureCard(GameState::leagueMatchesPlayed - 1);
        SetText(playButtonText, "PLAY OFF");
        SetActive(ticketGO, false);
    }
}

// Fills the player's side of the card and stores the next opponent for the match-day card. Paging
// through other fixtures later does not change that opponent. The visibility set here is a
// starting state that ShowFixtureCard replaces.
void LeaguePanel::ShowMyTeamCard() {
    if (GameState::leagueMatchesPlayed < totalLeagueMatches) {
        const int opponent = OpponentOfFixture(GameState::leagueMatchesPlayed);
        if (opponent >= 0) GameState::opponentTeamIndex = opponent;
    }
    if (const TeamRecord* mine = GameState::Team(GameState::myTeamIndex)) {
        team1Logo.Show(*mine);
        SetText(team1Name, GameState::ToUpperCase(mine->name.value_or("")));
    }
    SetText(matchResult, "");
    SetText(wonBy, "");
    SetActive(playedGO, true);
    SetActive(playNowGO, false);
    SetActive(tiedGO, false);
    SetActive(upcomingGO, true);
}

// Draws one fixture as played, next or upcoming. With 3 matches played, index 2 shows a result,
// index 3 the play-now object and index 4 the upcoming one.
void LeaguePanel::ShowFixtureCard(int index) {
    // With no matches the upper bound below would be -1, lower than the 0 beneath it, which
    // std::clamp does not allow.
    if (totalLeagueMatches <= 0) return;
    index = std::clamp(index, 0, totalLeagueMatches - 1);
    currentMatchIndex = index;
    if (const TeamRecord* theirs = GameState::Team(OpponentOfFixture(index))) {
        team2Logo.Show(*theirs);
        SetText(team2Name, GameState::ToUpperCase(theirs->name.value_or("")));
    }
    SetText(matchNo, "Match " + std::to_string(index + 1));
    const int played = GameState::leagueMatchesPlayed;
    const auto at = static_cast<std::size_t>(index);
    SetText(matchResult, "");
    SetText(wonBy, "");
    SetActive(playedGO, index < played);
    SetActive(playNowGO, index == played);
    SetActive(upcomingGO, index > played);
    SetActive(tiedGO, false);
    if (index < played) {
        // The winner entry "-1" marks a tie, which shows its own object and leaves both result
        // labels empty.
        const bool tie = at < winloseArray.size() && winloseArray[at] == "-1";
        SetActive(tiedGO, tie);
        if (!tie && at < matchresultArray.size()) {
            const std::string& text = matchresultArray[at];
            // The result text is cut at a fixed place: the first 7 characters go to the result
            // label and the rest to the won-by label. A text of 20 characters splits into 7 and
            // 13; one of 7 or fewer leaves the second label empty.
            SetText(matchResult, text.substr(0, std::min<std::size_t>(7, text.size())));
            SetText(wonBy, text.size() > 7 ? text.substr(7) : "");
        }
    }
    // The arrows disappear at the ends: the first card has no left arrow, the last no right one.
    SetActive(left, index > 0);
    SetActive(right, index < totalLeagueMatches - 1);
}

// The step may run past an end, as ShowFixtureCard clamps it: from card 9 of 10, a step of 1 draws
// card 9 again.
void LeaguePanel::CheckForNextMatch(int step) {
    ShowFixtureCard(currentMatchIndex + step);
}

// Fills the rows in ranking order, while t stays the team's index in GameState::teams and
// pointsTableRows. Highlighting compares t, not the rank, with the player's team, so the highlight
// follows the team as it moves up or down.
void LeaguePanel::RefreshPointsTable() {
    const std::size_t teamCount = GameState::teams.size();
    for (std::size_t i = 0; i < teamsInfos.size(); ++i)
        SetActive(teamsInfos[i].root, i < teamCount);
    const std::vector<int> order = LeagueStandings::RankStandings(GameState::pointsTableRows);
    for (std::size_t i = 0; i < order.size() && i < teamsInfos.size(); ++i) {
        LeaguePointsTableTeamInfo& info = teamsInfos[i];
        const int t = order[i];
        const TeamRecord* team = GameState::Team(t);
        const auto row =
            LeagueTexts::ParseRow(GameState::pointsTableRows[static_cast<std::size_t>(t)]);
        if (!team || !row) {
            Debug::LogError("League: table row " + std::to_string(t) + " could not be shown");
            continue;
        }
        SetText(info.teamName, team->name.value_or(""));
        info.teamLogo.Show(*team);
        if (info.background)
            info.background->color = t == GameState::myTeamIndex ? HighlightColor : NormalColor;
        SetText(info.played, std::to_string(row->played));
        SetText(info.won, std::to_string(row->won));
        SetText(info.lost, std::to_string(row->lost));
        SetText(info.tied, std::to_string(row->tied));
        // The no-result column is a fixed 0; the parsed row is not consulted for it.
        SetText(info.nr, "0");
        SetText(info.points, std::to_string(row->points));
        SetText(info.netRR, row->netRunRate);
    }
}

// Plays the next league match while some remain, otherwise turns the finished league into
// play-offs and opens their panel.
void LeaguePanel::NextButtonClicked() {
    if (GameState::leagueMatchesPlayed < totalLeagueMatches) {
        PlayNextLeagueMatch();
        return;
    }
    Debug::Log("Ready to play Play off");
    HidePanel();
    DeleteLeagueInfo();
    // Written to storage at once, so the removed league keys and the new bracket are kept together
    // before the play-offs open.
    if (!ProtectedPrefs::Save()) Debug::LogError("League: progress could not be saved");
    AskInterstitial();
    if (LeaguePlayOffPanel* playOff = LeaguePlayOffPanel::Instance()) playOff->ShowPanel();
}

// Has three outcomes: a saved match resumes in the Game scene, a player short of tickets gets the
// popup, and otherwise the match-day card opens. The fee is only checked here, not taken.
void LeaguePanel::PlayNextLeagueMatch() {
    if (!SavedMatchStore::GetSavedMatchXml().empty()) {
        AskInterstitial();
        // Marks the coming scene as a resumed match; the new-match path below sets the same flag
        // to false.
        GameState::resumeSavedMatch = true;
        HidePanel();
        SavedMatchStore::ResumeSavedMatchData();
        BackNavigation::Clear();
        if (SceneLoadingPanel* loading = SceneLoadingPanel::Instance())
            loading->ShowSceneLoading("Game");
        return;
    }
    if (ProtectedPrefs::GetInt("LeagueStagePayment", 0) == 1) {
        Debug::Log("Already Paid for ticket but not played yet!");
    } else {
        Debug::Log("Playing New Match");
        // Holding exactly the fee is enough: with a fee of 3, 2 tickets bring up the popup and 3
        // pass. A fee already paid skips this test, so the player is not asked for tickets twice.
        if (UserDataStore::Tickets() < MatchFeeTable::GetMatchFee()) {
            // While the popup is up, back must also close it and the store that may have been
            // opened from it, which the hub's usual handler does not do.
            BackNavigation::Install(this, [this] { ReturnFromTicketPopup(); });
            if (Popup* popup = Popup::Instance()) {
                popup->popupType = PopupType::InsuffTickets;
                popup->Show();
            }
            return;
        }
    }
    GameState::FreeHit = false;
    GameState::resumeSavedMatch = false;
    // A new match begins, so the saved one is dropped before the match-day card opens.
    SavedMatchStore::DeleteSavedMatch();
    if (LeagueMatchDayPanel* day = LeagueMatchDayPanel::Instance()) day->ShowPanel();
    HidePanel();
}

void LeaguePanel::ReturnFromTicketPopup() {
    // Showing the hub again also restores its own back handler and redraws the cards and table.
    ShowPanel();
    if (Popup* popup = Popup::Instance()) popup->Hide();
    if (StorePanel* store = StorePanel::Instance()) store->HidePanel();
}

// Ends the league stage: clears its progress, creates the bracket, then loads that bracket as the
// current progress. The points table key is not among those deleted here.
void LeaguePanel::DeleteLeagueInfo() {
    GameState::leagueProgress.clear();
    GameState::leagueWinners.clear();
    GameState::leagueMatchesPlayed = 0;
    GameState::leagueResults.clear();
    LeaguePlayOffBracket::CreatePlayOffBracket();
    DeleteLeagueKeys();
    // Without a stored bracket the progress stays cleared and playOffStage keeps its value.
    if (!ProtectedPrefs::HasKey("PremierLeaguePlayOff")) return;
    const std::string text = ProtectedPrefs::GetString("PremierLeaguePlayOff");
    if (auto bracket = LeagueTexts::ParseBracket(text)) {
        GameState::leagueProgress = text;
        // From here the stage steers other screens: above 0, the home menu opens the play-offs
        // directly and the match-day card asks no fee.
        GameState::playOffStage = bracket->stage;
        GameState::myTeamIndex = bracket->myTeam;
        // The counter changes meaning: it now holds the bracket's match index, no longer the
        // number of league matches played.
        GameState::leagueMatchesPlayed = bracket->matchIndex;
    }
}

void LeaguePanel::DeleteLeagueKeys() {
    for (const char* key : {"PremierLeague", "PremierLeagueMatchIndex"})
        if (ProtectedPrefs::HasKey(key)) ProtectedPrefs::DeleteKey(key);
}

void LeaguePanel::ResetLeagueConfirmation() {
    if (Popup* popup = Popup::Instance()) {
        popup->popupType = PopupType::ResetLeague;
        popup->Show();
    }
}

// Clears the league in storage and in GameState alike, because values left in memory would outlive
// the deleted keys until the next load.
void LeaguePanel::ResetLeague() {
    GameState::FreeHit = false;
    GameState::resumeSavedMatch = false;
    SavedMatchStore::DeleteSavedMatch();
    // These flags are set to 0, which their readers treat like a missing key; the texts and
    // indices below are deleted.
    for (const char* key :
         {"LeagueStagePayment", "PremierLeagueTeamsSelected", "PremierLeaguePaid"})
        ProtectedPrefs::SetInt(key, 0);
    for (const char* key : {"PremierLeague", "PremierLeaguePlayOff", "PremierLeaguePointsTable",
                            "PremierLeagueMatchIndex", "PremierLeagueIndex"})
        if (ProtectedPrefs::HasKey(key)) ProtectedPrefs::DeleteKey(key);
    DeleteLeagueKeys();
    GameState::leagueProgress.clear();
    GameState::TournamentStage = 0;
    GameState::myTeamIndex = 0;
    GameState::leagueWinners.clear();
    GameState::playOffStage = 0;
    GameState::leagueMatchesPlayed = 0;
    GameState::leagueResults.clear();
    GameState::leagueMatchIndex = 0;
    if (!ProtectedPrefs::Save()) Debug::LogError("League: progress could not be saved");
    HidePanel();
    // With the progress keys gone and the chosen flag at 0, PlayLeagues leads to the league
    // selection, so the player picks afresh.
    if (HomePanel* home = HomePanel::Instance()) home->PlayLeagues();
}

void LeaguePanel::BackButtonClicked() {
    HidePanel();
    if (HomePanel* home = HomePanel::Instance()) home->ShowPanel();
}
