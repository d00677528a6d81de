// The build list: the splash with its consent gate first, handing over to the start-up scene
// by index; the game loads "Home", "Game" and the practice scene "Tutorial" by name.
#include "app/Scenes.h"

#include "scenes/GameScene.h"
#include "scenes/HomeScene.h"
#include "scenes/PracticeScene.h"
#include "scenes/SplashScene.h"
#include "scenes/StartupScene.h"

void RegisterScenes() {
    constexpr int startupIndex = 1;
    SplashScene::Register(startupIndex);
    StartupScene::Register();
    HomeScene::Register();
    GameScene::Register();
    PracticeScene::Register();
}
