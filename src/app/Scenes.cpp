// The build list. The start-up scene comes first; the game loads "Home" and "Game" by name.
#include "app/Scenes.h"

#include "scenes/GameScene.h"
#include "scenes/HomeScene.h"
#include "scenes/StartupScene.h"

void RegisterScenes() {
    StartupScene::Register();
    HomeScene::Register();
    GameScene::Register();
}
