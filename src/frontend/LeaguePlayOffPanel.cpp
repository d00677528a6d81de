// The play-off bracket screen.
#include "frontend/LeaguePlayOffPanel.h"

#include <string>

#include "frontend/BackNavigation.h"
#include "frontend/HomePanel.h"
#include "frontend/LeaguePlayOffBracket.h"
#include "frontend/LeagueStandings.h"
#include "frontend/LeagueTexts.h"
#include "frontend/LineupPanel.h"
#include "frontend/SceneLoadingPanel.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProtectedPrefs.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"
#include "state/SavedMatchStore.h"

// Shows the bracket held in GameState and leads from it to the next match. Opening the panel loads
// the stored progress, draws the bracket, lets LeaguePlayOffBracket decide the computer matches
// due and draws it again with their results. The play button then either resumes a saved match or
// opens the lineup for a new one. The progress must be loaded first, because the bracket is parsed
// from GameState::leagueProgress.
void LeaguePlayOffPanel::ShowPanel() {
    BackNavigation::Install(this, [this] { BackButtonSelected(); });
    if (HomePanel* home = HomePanel::Instance()) home->HidePanel();
    LeagueStandings::LoadLeagueProgress();
    if (Title) Title->text = GameState::ToUpperCase(LeagueStandings::LeagueTitle()) + " PLAY-OFFS";
    // The first load checks that the bracket reads; if it does not, nothing is advanced or saved,
    // but the panel still opens. The second load redraws the slots that the advance has filled.
    if (LoadPlayOffBracket()) {
        LeaguePlayOffBracket::AdvancePlayOff();
        LoadPlayOffBracket();
        if (!ProtectedPrefs::Save()) Debug::LogError("League: the bracket could not be saved");
    }
    if (PlayButtonText)
        PlayButtonText->text = SavedMatchStore::GetSavedMatchXml().empty() ? "Play" : "Continue";
    if (Panel) Panel->SetActive(true);
}

void LeaguePlayOffPanel::HidePanel() {
    if (Panel) Panel->SetActive(false);
}

// Slots lie in pairs, so side 1 of the second pairing is slot 2 * 1 + 1 = 3. Pairings beyond the N
// slots are ignored.
template <std::size_t N>
void LeaguePlayOffPanel::ShowRound(const std::string& round, std::array<Ref<Text>, N>& names,
                                   std::array<FlagView, N>& logos) {
    for (std::size_t slot = 0; slot < N; ++slot) {
        // Reset first, so a slot whose side is still open does not keep a team from an earlier
        // drawing.
        if (names[slot]) names[slot]->text = "TBD";
        logos[slot].Show("TBD");
    }
    const std::vector<std::string> pairings = LeagueTexts::Split(round, '|');
    for (std::size_t i = 0; i < pairings.size() && 2 * i < N; ++i) {
        for (int side = 0; side < 2; ++side) {
            // An open side is looked up as -1; without a team record the slot stays "TBD".
            const auto team =
                GameState::Team(LeagueTexts::PairingSide(pairings[i], side).value_or(-1));
            if (!team) continue;
            const std::size_t slot = 2 * i + static_cast<std::size_t>(side);
            if (names[slot]) names[slot]->text = team->abbr.value_or("");
            logos[slot].Show(*team);
        }
    }
}

bool LeaguePlayOffPanel::LoadPlayOffBracket() {
    const auto bracket = LeaguePlayOffBracket::Current();
    if (!bracket) return false;
    Debug::Log("Qualify1Data: " + bracket->rounds[0]);
    Debug::Log("Qualify2Data: " + bracket->rounds[1]);
    Debug::Log("FinalData: " + bracket->rounds[2]);
    ShowRound(bracket->rounds[0], qualifierTeamNames, qualifierTeamLogos);
    ShowRound(bracket->rounds[1], eliminator2TeamNames, eliminator2TeamLogos);
    ShowRound(bracket->rounds[2], finalTeamNames, finalTeamLogos);
    return true;
}

void LeaguePlayOffPanel::NextButtonSelected() {
    if (SavedMatchStore::GetSavedMatchXml().empty()) {
        // Stages 1 to 3 have a match to play; 0 means no bracket has been built and 4 that the
        // final went by without the user.
        if (GameState::playOffStage < 1 || GameState::playOffStage > 3) {
            Debug::LogError("League: no play-off match to play");
            BackButtonSelected();
            // BackButtonSelected has already hidden this panel and shown home, so the lineup must
            // not open on top.
            return;
        }
        GameState::resumeSavedMatch = false;
        if (LineupPanel* lineup = LineupPanel::Instance()) lineup->ShowPanel();
    } else {
        // A saved match skips the lineup: its data is restored and the back handler cleared before
        // the game scene loads.
        GameState::resumeSavedMatch = true;
        SavedMatchStore::ResumeSavedMatchData();
        BackNavigation::Clear();
        if (SceneLoadingPanel* loading = SceneLoadingPanel::Instance())
            loading->ShowSceneLoading("Game");
    }
    HidePanel();
}

void LeaguePlayOffPanel::BackButtonSelected() {
    HidePanel();
    if (HomePanel* home = HomePanel::Instance()) home->ShowPanel();
}
