// The home scene's premier-league screens, in the set-up screens' card look: the league choice,
// the league's overs, the hub, the match day, the match fee and the play-off bracket; and the
// match scene's failed-league card. Each is built hidden on the given canvas.
#pragma once

#include "platform/ui/Ui.h"

namespace LeagueScreens {
void BuildLeagueSelection(const Ui::Widget& canvas);
void BuildOverSelection(const Ui::Widget& canvas);
void BuildLeagueHub(const Ui::Widget& canvas);
void BuildMatchDay(const Ui::Widget& canvas);
void BuildMatchFees(const Ui::Widget& canvas);
void BuildPlayOff(const Ui::Widget& canvas);
void BuildTournamentFailed(const Ui::Widget& canvas);
}  // namespace LeagueScreens
