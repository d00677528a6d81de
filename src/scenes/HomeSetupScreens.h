// The home scene's match set-up screens: team choice, match settings, line-up with its rename
// dialog, and the unfinished-match prompt. Each is built hidden on the given canvas.
#pragma once

#include "platform/ui/Ui.h"

namespace HomeSetupScreens {
void BuildTeamSelection(const Ui::Widget& canvas);
void BuildMatchSettings(const Ui::Widget& canvas);
void BuildLineup(const Ui::Widget& canvas);
void BuildUnfinishedMatch(const Ui::Widget& canvas);
}  // namespace HomeSetupScreens
