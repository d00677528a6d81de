// The game's build list: which scenes exist, in build order (index 0 starts first).
#pragma once

void RegisterScenes();
