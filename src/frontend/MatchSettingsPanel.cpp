// Quick match settings.
#include "frontend/MatchSettingsPanel.h"

#include "frontend/BackNavigation.h"
#include "frontend/LineupPanel.h"
#include "frontend/TeamSelectionPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProtectedPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/QVAdManager.h"
#include "state/GameState.h"

namespace {

// Runs the quick match settings screen, whose choices go into GameState as they are made, so
// leaving the screen has nothing more to store. ShowPanel sets the labels, applies the default
// overs and difficulty through the same methods that take a choice, and shows the current pitch.
// Next and Back both ask for an interstitial, open the neighbouring panel and hide this one.
void AskInterstitial() {
    if (QVAdManager* ads = QVAdManager::Instance()) ads->ShowInterstitial(false);
}

}  // namespace

void MatchSettingsPanel::ShowPanel() {
    BackNavigation::Install(this, [this] { BackButtonClicked(); });
    RefreshUI();
    // Option 1 is 5 overs. In a quick match this also overwrites the stored "QPOvers" at each
    // opening.
    SelectOvers(1);
    SelectDifficulty(0);
    ShowPitch();
    if (Panel) Panel->SetActive(true);
}

void MatchSettingsPanel::HidePanel() {
    if (Panel) Panel->SetActive(false);
}

void MatchSettingsPanel::RefreshUI() {
    if (TitleText) TitleText->text = "QUICK PLAY";
    // Labels beyond the five options keep the text they have.
    for (size_t i = 0; i < overOptionLabels.size(); ++i)
        if (overOptionLabels[i] && i < quickPlayOvers.size())
            overOptionLabels[i]->text = std::to_string(quickPlayOvers[i]) + " OVERS";
}

void MatchSettingsPanel::Highlight(std::vector<Ref<Image>>& options, int chosen) {
    // A `chosen` that matches no image leaves them all in the unselected colour.
    for (size_t i = 0; i < options.size(); ++i)
        if (options[i])
            options[i]->color = static_cast<int>(i) == chosen ? selectedColor : unselectedColor;
}

void MatchSettingsPanel::SelectOvers(int option) {
    // Tested before anything changes, so a bad option leaves highlight, stored value and GameState
    // alone.
    if (option < 0 || option >= static_cast<int>(quickPlayOvers.size())) return;
    Highlight(overOptionImages, option);
    // In other modes just the highlight moves; neither the stored choice nor the overs index is
    // touched.
    if (GameState::gameMode != GameMode::quickMatch) return;
    ProtectedPrefs::SetInt("QPOvers", option);
    GameState::oversSelectedIndex = option;
}

void MatchSettingsPanel::SelectDifficulty(int option) {
    // An option outside the list still reaches Highlight, while difficultyMode keeps its value.
    Highlight(difficultyOptionImages, option);
    if (option >= 0 && option < static_cast<int>(difficulties.size()))
        GameState::difficultyMode = difficulties[static_cast<size_t>(option)];
}

void MatchSettingsPanel::NextPitch() {
    const int count = static_cast<int>(pitchNames.size());
    if (count == 0) return;
    currentPitch = (currentPitch + 1) % count;
    ShowPitch();
}

void MatchSettingsPanel::PreviousPitch() {
    const int count = static_cast<int>(pitchNames.size());
    if (count == 0) return;
    // Adding `count` first keeps the result from going negative: with 3 pitches, 0 becomes (0 + 3
    // - 1) % 3 = 2, whereas -1 % 3 is -1 in C++.
    currentPitch = (currentPitch + count - 1) % count;
    ShowPitch();
}

void MatchSettingsPanel::ShowPitch() {
    // currentPitch is public, so it is brought back into range here before use. With no names it
    // ends as 0 and the size check below skips the text.
    if (currentPitch < 0 || currentPitch >= static_cast<int>(pitchNames.size())) currentPitch = 0;
    const auto at = static_cast<size_t>(currentPitch);
    if (pitchNameText && at < pitchNames.size()) pitchNameText->text = pitchNames[at];
    // The colours are a list of their own and may be shorter than the names; the image then keeps
    // its last colour.
    if (pitchImage && at < pitchColours.size()) pitchImage->color = pitchColours[at];
    GameState::pitchIndex = currentPitch;
}

void MatchSettingsPanel::NextButtonClicked() {
    AskInterstitial();
    if (LineupPanel* lineup = LineupPanel::Instance()) lineup->ShowPanel();
    HidePanel();
}

void MatchSettingsPanel::BackButtonClicked() {
    AskInterstitial();
    if (TeamSelectionPanel* teams = TeamSelectionPanel::Instance()) teams->ShowPanel();
    HidePanel();
}
