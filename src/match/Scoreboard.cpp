// The score strip: its texts, free-hit badge, pause button and showing or hiding the whole strip.
#include "match/Scoreboard.h"

#include "match/MatchPanels.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"

void Scoreboard::UpdateScorecard() {
    int index = GameState::BattingTeamIndex;
    if (index < 0 || index >= static_cast<int>(GameState::teams.size())) return;
    const TeamRecord& team = GameState::teams[index];
    if (scoreText)
        scoreText->text = std::to_string(team.currentMatchScores) + "/" +
                          std::to_string(team.currentMatchWickets);
    if (oversText)
        oversText->text = std::to_string(team.currentMatchBalls / 6) + "." +
                          std::to_string(team.currentMatchBalls % 6) + " (" +
                          std::to_string(GameState::matchOvers) + ")";
    if (teamText) teamText->text = team.abbr.value_or(team.name.value_or(""));
}

void Scoreboard::UpdateStripText(const std::string& text) {
    if (stripText) stripText->text = text;
}

void Scoreboard::ShowFreeHit(bool show) {
    if (freeHitBadge) freeHitBadge->SetActive(show);
}

void Scoreboard::HidePause(bool hide) {
    if (pauseBtn) pauseBtn->gameObject->SetActive(!hide);
}

void Scoreboard::Hide(bool hide) {
    if (hide) {
        MatchPanels::HideTimingMeter();
        if (GameState::gameMode != GameMode::arcadeSixes)
            Screen::sleepTimeout = SleepTimeout::SystemSetting;
    } else {
        Screen::sleepTimeout = SleepTimeout::NeverSleep;
    }
    if (Panel) Panel->SetActive(!hide);
    HidePause(hide);
}
