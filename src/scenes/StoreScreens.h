// The home scene's store (coins and tickets tabs) and the shared yes/no popup, built hidden on
// the given canvas in the menu look.
#pragma once

#include "platform/ui/Ui.h"

namespace StoreScreens {
void BuildStore(const Ui::Widget& canvas);
// Build last: it shows over every other screen.
void BuildPopup(const Ui::Widget& canvas);
}  // namespace StoreScreens
