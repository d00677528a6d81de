// Builds the home scene: the background and the title in the middle of the screen.
#include "scenes/HomeScene.h"

#include "platform/core/SceneManager.h"
#include "scenes/MenuLook.h"

void HomeScene::Build() {
    Ui::Widget canvas = MenuLook::MenuCanvas("HomeCanvas");
    MenuLook::Background(canvas);
    MenuLook::Title(canvas, 112).Pos(0, 60);
}

int HomeScene::Register() {
    return SceneManager::AddToBuild(sceneName, [] { Build(); });
}
