// A twenty-over chase part-way through its seventeenth over, for the screens of a match in play
// (`--screen strip`, `--screen six`): the strip with both batters, the bowler, the chase and
// the over's balls; the six shows its banner and its distance.
#pragma once

class GameCore;

namespace MatchInPlay {
void Show(GameCore& core, bool six);
}  // namespace MatchInPlay
