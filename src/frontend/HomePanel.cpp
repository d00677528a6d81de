// The home menu's buttons and labels.
#include "frontend/HomePanel.h"

#include <string>

#include "frontend/AchievementListUI.h"
#include "frontend/BackNavigation.h"
#include "frontend/DailyRewardUI7Days.h"
#include "frontend/GameSettingsPanel.h"
#include "frontend/LeaguePanel.h"
#include "frontend/LeaguePlayOffPanel.h"
#include "frontend/LeagueSelectionPanel.h"
#include "frontend/LeagueStandings.h"
#include "frontend/MainMenuAAAAnimator.h"
#include "frontend/PlayerStatsPanel.h"
#include "frontend/SceneLoadingPanel.h"
#include "frontend/SpinnerManager.h"
#include "frontend/StorePanel.h"
#include "frontend/TeamSelectionPanel.h"
#include "frontend/UnfinishedMatchPanel.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProtectedPrefs.h"
#include "platform/ui/Text.h"
#include "services/AndroidToast.h"
#include "services/QVAdManager.h"
#include "state/GameState.h"
#include "state/LoadTeamData.h"
#include "state/SavedMatchStore.h"
#include "state/UserDataStore.h"

namespace {

// Shows the home menu and sends the player on to the other screens and modes. ShowPanel refreshes
// the wallet, profile and league card from storage before the menu appears, and HidePanel removes
// the menu together with its banner and player figure. The play buttons set the mode and format in
// GameState, load the teams and then choose a screen by what is stored: a saved match, a league in
// progress, or nothing yet. LeagueOfStore and LoadLeagueTeams are the shared steps for league data
// and run in that order.
constexpr const char* kNotInThisBuild = "Coming soon!";
constexpr const char* practiceScene = "Tutorial";

}  // namespace

void HomePanel::Start() {
    ShowPanel();
}

// The banner shows with the home menu only: the screens opened from it fill the window down to
// its bottom edge, where the banner would sit over their buttons.
void HomePanel::ShowPanel() {
    if (QVAdManager* ads = QVAdManager::Instance()) ads->ShowBanner();
    // Installed again on each return to the menu, because other screens install back handlers of
    // their own.
    BackNavigation::Install(this, [this] { OpenQuitPopup(); });
    if (homeAnimation) homeAnimation->BuildEntrance();
    UpdateUIDetails();
    RefreshPlayerProfile();
    RefreshHomeLeagueCard();
    if (_panel) _panel->SetActive(true);
    ShowPlayer(true);
}

void HomePanel::HidePanel() {
    if (QVAdManager* ads = QVAdManager::Instance()) ads->HideBanner();
    if (_panel) _panel->SetActive(false);
    ShowPlayer(false);
}

// The player figure is switched apart from the panel, since quick play and the leagues hide it
// while the menu itself may stay active.
void HomePanel::ShowPlayer(bool on) {
    if (Player) Player->SetActive(on);
}

// The labels are not bound to the wallet; this copies the current balances into them, so it has to
// run again after coins or tickets change.
void HomePanel::UpdateUIDetails() {
    const std::string coinText = std::to_string(UserDataStore::Coins());
    const std::string ticketText = std::to_string(UserDataStore::Tickets());
    for (const Ref<Text>& label : coins)
        if (label) label->text = coinText;
    for (const Ref<Text>& label : tickets)
        if (label) label->text = ticketText;
}

void HomePanel::RefreshPlayerProfile() {
    if (playerName) playerName->text = ProtectedPrefs::GetString("PlayerName");
    if (playerCountry) playerCountry->text = ProtectedPrefs::GetString("PlayerCountry");
    // With no flag picture for the abbreviation, FlagView writes the abbreviation itself on the
    // tile.
    playerCountryImage.Show(ProtectedPrefs::GetString("PlayerCountryAbbr"));
}

// Shows either the running league or the no-league object, never both. For a running league it
// also loads that league into GameState, so the team index, league kind and team list change as a
// side effect of showing the menu.
void HomePanel::RefreshHomeLeagueCard() {
    const bool running = ProtectedPrefs::GetInt("PremierLeagueTeamsSelected", 0) == 1;
    if (ContinuePlaying) ContinuePlaying->SetActive(running);
    if (NoLeagueGO) NoLeagueGO->SetActive(!running);
    if (!running) return;
    GameState::myTeamIndex = ProtectedPrefs::GetInt("premierleaguemti", 0);
    // The league kind must be set before the teams are loaded, and the teams must be loaded before
    // the title and logo below look up the player's own team.
    GameState::leagueCountry = LeagueOfStore();
    LoadLeagueTeams();
    if (leagueName) leagueName->text = LeagueStandings::LeagueTitle();
    if (const TeamRecord* mine = GameState::Team(GameState::myTeamIndex)) leagueLogo.Show(*mine);
}

// Offers to resume a saved quick match, otherwise opens team selection. The prompt needs three
// things: saved text, teams that can be read from it, and a prompt panel in the scene. If one is
// lacking, control falls through to a new match.
void HomePanel::PlayQuickPlay() {
    GameState::gameMode = GameMode::quickMatch;
    // Teams first, so the saved match is checked against them as the resume will check it.
    if (LoadTeamData* loader = LoadTeamData::Instance()) loader->LoadWorldCupTeams();
    const std::string saved = SavedMatchStore::GetSavedMatchXml();
    Debug::Log("Saved quick match: " + saved);
    ShowPlayer(false);
    GameState::matchFormat = "oneday";
    if (!saved.empty() && SavedMatchStore::PeekSavedMatchTeams()) {
        Debug::Log("Playing Saved Match");
        if (UnfinishedMatchPanel* prompt = UnfinishedMatchPanel::Instance()) {
            prompt->ShowPanel();
            // Returns without HidePanel, so the menu and its banner stay up behind the prompt;
            // only the player figure is gone.
            return;
        }
    }
    HidePanel();
    if (TeamSelectionPanel* teams = TeamSelectionPanel::Instance()) teams->ShowPanel();
}

// Picks one of four screens. Stored progress leads to the play-offs if a stage has begun, else to
// the league hub. With no progress, a league already chosen opens the hub, and otherwise the
// player picks a league first.
void HomePanel::PlayLeagues() {
    GameState::gameMode = GameMode::premierLeague;
    ShowPlayer(false);
    GameState::matchFormat = "oneday";
    // The saved match is read only when both keys are absent. It counts as progress too, because a
    // first match can be interrupted before a result is stored.
    const bool stored = ProtectedPrefs::HasKey("PremierLeague") ||
                        ProtectedPrefs::HasKey("PremierLeaguePlayOff") ||
                        !SavedMatchStore::GetSavedMatchXml().empty();
    if (stored) {
        GameState::leagueCountry = LeagueOfStore();
        Debug::Log("League type " + std::to_string(static_cast<int>(GameState::leagueCountry)));
        LoadLeagueTeams();
        LeagueStandings::LoadLeagueProgress();
        GameState::pointsTableRows =
            LeagueStandings::LoadPointsTable(static_cast<int>(GameState::teams.size()));
        std::string rows;
        for (const std::string& row : GameState::pointsTableRows)
            rows += (rows.empty() ? "" : ", ") + row;
        Debug::Log("Points Table: " + rows);
        // Stage 0 means the league stage is still running. The stage is tested after
        // LoadLeagueProgress, so that the stored progress is in place before the choice.
        if (GameState::playOffStage > 0) {
            if (LeaguePlayOffPanel* playOff = LeaguePlayOffPanel::Instance()) playOff->ShowPanel();
            return;
        }
        // No HidePanel is needed here, as the hub's ShowPanel hides the home menu itself.
        if (LeaguePanel* hub = LeaguePanel::Instance()) hub->ShowPanel();
        return;
    }
    HidePanel();
    // Reached with no progress stored. The flag tells a league that was chosen but not yet played
    // (1) from no choice at all.
    if (ProtectedPrefs::GetInt("PremierLeagueTeamsSelected", 0) != 1) {
        if (LeagueSelectionPanel* choice = LeagueSelectionPanel::Instance()) choice->ShowPanel();
        return;
    }
    GameState::leagueCountry = LeagueOfStore();
    Debug::Log("Read unplayed league: " +
               std::to_string(static_cast<int>(GameState::leagueCountry)));
    LoadLeagueTeams();
    if (LeaguePanel* hub = LeaguePanel::Instance()) hub->ShowPanel();
}

LeagueCountry HomePanel::LeagueOfStore() {
    const int stored = ProtectedPrefs::GetInt("PremierLeagueIndex", 0);
    // Values 0 to 2 are cast straight to the enum, so the stored numbers depend on its numbering.
    // A missing key reads as 0; a stored 3 or -1 is logged and replaced by PAK.
    if (stored < 0 || stored > 2) {
        Debug::LogError("Home: stored league kind " + std::to_string(stored) +
                        " is not a league, the first is used");
        return LeagueCountry::PAK;
    }
    return static_cast<LeagueCountry>(stored);
}

// Callers put the league kind into GameState::leagueCountry first, as the schedule is looked up
// without an argument.
void HomePanel::LoadLeagueTeams() {
    if (LoadTeamData* loader = LoadTeamData::Instance())
        loader->LoadLeagueTeams(LeagueStandings::ScheduleResource());
}

void HomePanel::PlayTournament() {
    AndroidToast::ShowToast(kNotInThisBuild, false);
}

void HomePanel::OpenPractice() {
    // The installed handler captures this panel, so it is dropped before the scene is replaced.
    BackNavigation::Clear();
    HidePanel();
    if (SceneLoadingPanel* loading = SceneLoadingPanel::Instance())
        loading->ShowSceneLoading(practiceScene);
}

void HomePanel::OpenStore(bool ticketsTab) {
    // Home sets the way back from the store here, whereas the settings panel installs its own
    // handler when it is shown.
    BackNavigation::Install(this, [this] { ShowPanel(); });
    if (StorePanel* store = StorePanel::Instance()) store->ShowPanel(ticketsTab);
    HidePanel();
}

// The settings panel finds its way back by calling ShowPanel here when it closes, which also
// brings the banner back.
void HomePanel::OpenSettings() {
    if (GameSettingsPanel* settings = GameSettingsPanel::Instance()) settings->ShowPanel();
    HidePanel();
}

void HomePanel::OpenStats() {
    if (PlayerStatsPanel* stats = PlayerStatsPanel::Instance()) stats->ShowPanel();
    HidePanel();
}

void HomePanel::OpenAchievements() {
    if (AchievementListUI* list = AchievementPanel) list->ShowPanel();
    HidePanel();
}

void HomePanel::OpenDailyRewards() {
    if (DailyRewardUI7Days* daily = DailyRewardPanel) daily->ShowPanel();
    HidePanel();
}

void HomePanel::OpenRewardWheel() {
    if (SpinnerManager* wheel = SpinnerManager::Instance()) wheel->ShowPanel();
    HidePanel();
}
