// A finished twenty-over quick match, figure by figure, for the screens that close a match
// (`--screen summary`, `--screen reward`): both sides' totals, the players' figures and the
// match counters the reward pays, as a real match would have left them.
#pragma once

class GameCore;

namespace FinishedMatch {
// The teams of a quick match loaded and set up, before the match scene starts.
void SetUpQuickMatch();
// The figures of the finished match, into the loaded teams and the controller's counters.
void Fill(GameCore& core);
}  // namespace FinishedMatch
