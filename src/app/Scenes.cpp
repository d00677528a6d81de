// The build list. The start-up scene comes first; the game loads "Home" by name from it.
#include "app/Scenes.h"

#include "scenes/HomeScene.h"
#include "scenes/StartupScene.h"

void RegisterScenes() {
    StartupScene::Register();
    HomeScene::Register();
}
