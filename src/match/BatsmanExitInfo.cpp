// The exit card's record.
#include "match/BatsmanExitInfo.h"

#include "match/ScorecardTexts.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"

// Fills every label from the squad record. A missing team or a player index outside the squad
// returns before the first write, so the card keeps whatever it showed last.
void BatsmanExitInfo::UpdateRecord(int teamIndex, int player) {
    const TeamRecord* team = GameState::Team(teamIndex);
    if (!team || player < 0 || player >= static_cast<int>(team->players.size())) return;
    const PlayerRecord& p = team->players[static_cast<std::size_t>(player)];
    const BattingStats& b = p.batting;
    // Each label is optional: one that is not wired is skipped and the others still fill. A
    // missing name or status is written as empty text, which clears the previous batsman's.
    auto set = [](const Ref<Text>& label, const std::string& text) {
        if (label) label->text = text;
    };
    flag.Show(*team);
    set(teamNameText, team->name.value_or(""));
    set(batsmanNameTxt, GameState::ToUpperCase(p.name.value_or("")));
    set(RunsTxt, std::to_string(b.RunsScored));
    set(BallsTxt, std::to_string(b.BallsPlayed));
    set(FoursTxt, std::to_string(b.Fours));
    set(SixesTxt, std::to_string(b.Sixes));
    set(OutStats, b.Status.value_or(""));
    set(StrikeRate, ScorecardTexts::RoundedStrikeRate(b.RunsScored, b.BallsPlayed));
}

void BatsmanExitInfo::Hide(bool hide) {
    if (info) info->SetActive(!hide);
}
