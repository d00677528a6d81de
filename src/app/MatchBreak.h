// The match's break screens on figures a real match would have left (`--screen battingcard`,
// `bowlingcard`, `endofover`, `pause`, `target`, `entrycard`, `exitcard`, `fieldsetup`,
// `leaguefailed`): a twenty-over chase after its seventeenth over for the batting card, the
// end-of-over panel, the pause menu and the batsmen's cards; the user's side bowling in the
// first innings after twelve overs for the bowling card with its next-bowler choice and the
// field set-up panel; the computer's 150 for the target; the card of a league lost at the
// match's end. Each panel is opened through the match's own intents.
#pragma once

#include <string_view>

class GameCore;

namespace MatchBreak {
bool Exists(std::string_view screen);
void Show(GameCore& core, std::string_view screen);
}  // namespace MatchBreak
