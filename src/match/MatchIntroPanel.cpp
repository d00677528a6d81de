// Filling the new-match card.
#include "match/MatchIntroPanel.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"

// Stages below 1 are group matches; 1 to 3 pick a caption, so 3 gives FINAL. From 4 on the result
// is null, which ShowPanel takes as a sign to keep the stage box closed.
const char* MatchIntroPanel::StageText(int playOffStage) {
    constexpr const char* kStages[] = {"ELIMINATOR 1", "ELIMINATOR 2", "FINAL"};
    if (playOffStage < 1) return "Group Match";
    if (playOffStage <= static_cast<int>(std::size(kStages)))
        return kStages[static_cast<std::size_t>(playOffStage - 1)];
    return nullptr;
}

void MatchIntroPanel::ShowPanel(bool show) {
    if (!show) {
        if (Panel) Panel->SetActive(false);
        return;
    }
    struct Side {
        int index;
        FlagView& flag;
        Ref<Text>& name;
    };
    // The loop copies each Side, but its flag and name are references, so the writes reach the
    // panel's own members.
    for (Side side : {Side{GameState::myTeamIndex, myTeamFlag, myTeamName},
                      Side{GameState::opponentTeamIndex, oppTeamFlag, oppTeamName}}) {
        const TeamRecord* team = GameState::Team(side.index);
        // A side without a team keeps whatever flag and name the card showed before.
        if (!team) continue;
        side.flag.Show(*team);
        if (side.name) side.name->text = GameState::ToUpperCase(team->name.value_or(""));
    }
    if (locationName) locationName->text = venue;
    // Closed first, so a stage box left open by an earlier league match does not show in another
    // mode.
    if (stageBox) stageBox->SetActive(false);
    if (GameState::gameMode == GameMode::premierLeague) {
        if (matchType) matchType->text = "League Match";
        const char* stage = StageText(GameState::playOffStage);
        if (stageText && stage) stageText->text = stage;
        if (stageBox) stageBox->SetActive(stage != nullptr);
    } else if (GameState::gameMode == GameMode::quickMatch) {
        if (matchType) matchType->text = "Quick Match";
    }
    // Opened last, when the card is already filled.
    if (Panel) Panel->SetActive(true);
}
