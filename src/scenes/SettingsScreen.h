// The settings panel's layout: one row per setting with its options (and a volume slider for
// music and sound), the version, the privacy policy and Done. Built hidden.
#pragma once

#include "platform/ui/Ui.h"

namespace SettingsScreen {
void Build(const Ui::Widget& canvas);
}  // namespace SettingsScreen
