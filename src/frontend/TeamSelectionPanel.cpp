// Team choice: the stored pair, the arrows and the two cards.
#include "frontend/TeamSelectionPanel.h"

#include <cctype>
#include <charconv>
#include <string>

#include "frontend/BackNavigation.h"
#include "frontend/HomePanel.h"
#include "frontend/MatchSettingsPanel.h"
#include "frontend/TeamChoice.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProtectedPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/QVAdManager.h"
#include "state/GameState.h"

namespace {

// Edits the two team indices held in GameState and draws both cards from them. ShowPanel loads the
// stored pair in a quick match; each arrow then goes through StepTeam, which corrects the index
// and redraws. Nothing here writes the pair back to "PTM". Both ways out ask for an interstitial,
// then show the next panel before hiding this one.
int TeamCount() {
    return static_cast<int>(GameState::teams.size());
}

std::string UpperCase(std::string text) {
    // The cast to unsigned char is required: toupper is undefined for the negative values that
    // non-ASCII bytes can have as char.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void AskInterstitial() {
    if (QVAdManager* ads = QVAdManager::Instance()) ads->ShowInterstitial(false);
}

}  // namespace

void TeamSelectionPanel::ShowPanel() {
    BackNavigation::Install(this, [this] { BackButtonClicked(); });
    // Coming here means a new match, so a resume chosen earlier must not carry over.
    GameState::resumeSavedMatch = false;
    GameState::FillOversTable();
    LoadTeamChoice();
    if (Panel) Panel->SetActive(true);
}

void TeamSelectionPanel::HidePanel() {
    if (Panel) Panel->SetActive(false);
}

void TeamSelectionPanel::LoadTeamChoice() {
    // Other modes leave both the indices and the cards as they are.
    if (GameState::gameMode != GameMode::quickMatch) return;
    // With no stored pair the current indices stay and are simply shown.
    if (ProtectedPrefs::HasKey("PTM")) {
        const auto [mine, theirs] = TeamChoice::FromStored(
            TeamChoice::ParsePair(ProtectedPrefs::GetString("PTM")), TeamCount());
        GameState::myTeamIndex = mine;
        GameState::opponentTeamIndex = theirs;
    }
    RefreshUI();
}

void TeamSelectionPanel::RefreshUI() {
    ShowTeamCard(myTeam, GameState::myTeamIndex);
    ShowTeamCard(oppTeam, GameState::opponentTeamIndex);
}

void TeamSelectionPanel::ShowTeamCard(TeamPanelTeam& card, int index) {
    // An index outside the list leaves the card's previous content in place.
    if (index < 0 || index >= TeamCount()) return;
    const TeamRecord& team = GameState::teams[static_cast<size_t>(index)];
    if (card.teamName) card.teamName->text = UpperCase(team.name.value_or(""));
    card.teamFlag.Show(team);
    const std::string score = team.score.value_or("0");
    if (card.teamScore) card.teamScore->text = score;
    // Stays 0 when the score does not begin with a number, giving empty stars; "85" fills them to
    // 0.85.
    int strength = 0;
    std::from_chars(score.data(), score.data() + score.size(), strength);
    if (card.stars) card.stars->SetFillAmount(static_cast<float>(strength) / 100.0f);
}

void TeamSelectionPanel::StepTeam(bool own, int step) {
    // A reference, so the assignment below changes GameState itself; the other side is only read.
    int& index = own ? GameState::myTeamIndex : GameState::opponentTeamIndex;
    const int other = own ? GameState::opponentTeamIndex : GameState::myTeamIndex;
    index = TeamChoice::Correct(index, step, other, TeamCount(),
                                TeamChoice::TeamsMustDiffer(GameState::gameMode));
    RefreshUI();
}

void TeamSelectionPanel::NextButtonClicked() {
    AskInterstitial();
    if (MatchSettingsPanel* settings = MatchSettingsPanel::Instance()) settings->ShowPanel();
    HidePanel();
}

void TeamSelectionPanel::BackButtonClicked() {
    AskInterstitial();
    if (HomePanel* home = HomePanel::Instance()) home->ShowPanel();
    HidePanel();
}
