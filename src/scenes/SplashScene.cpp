// Builds the splash: background and title, the loading bar low on the screen, the update prompt
// (hidden), and registers the consent panel's template.
#include "scenes/SplashScene.h"

#include "frontend/DemoLoading.h"
#include "frontend/SplashManager.h"
#include "frontend/SplashPolicyPanel.h"
#include "match/SoundController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/MenuLook.h"
#include "services/QVAdManager.h"

namespace {

// The check and the registration in Build share this key; whoever instantiates the panel has to
// ask for the same string.
constexpr const char* kPolicyTemplate = "Prefabs/PolicyPanel (Landscape)";
constexpr const char* kStoreLink = "https://example.com/cricket/store";

// The panel brings its own canvas, and that canvas object is returned as the template's root. Its
// two buttons get no click handler here; the SplashPolicyPanel component receives them as fields.
GameObject* BuildPolicyPanel() {
    Ui::Widget canvas = MenuLook::MenuCanvas("PolicyPanel (Landscape)");
    // Canvases with a higher order draw later, so 10 puts the panel over those with a lower one.
    canvas.Get<Canvas>()->sortingOrder = 10;
    auto* panel = canvas.gameObject()->AddComponent<SplashPolicyPanel>();
    Ui::Widget card = MenuLook::CardPanel(canvas, "Gate", "PRIVACY POLICY", {720, 380});
    MenuLook::Caption(card, "Message",
                      "We use your data to show ads and improve the game.\nPlease read and "
                      "accept our privacy policy to play.",
                      22, MenuLook::ink, {640, 120}, TextAnchor::MiddleCenter)
        .Pos(0, 10);
    panel->m_PolicyBtn = MenuLook::SecondaryButton(card, "PolicyButton", "READ POLICY", {260, 62})
                             .Pos(-150, -120)
                             .Get<Button>();
    panel->m_AcceptBtn = MenuLook::PrimaryButton(card, "AcceptButton", "ACCEPT", {260, 66})
                             .Pos(150, -120)
                             .Get<Button>();
    panel->m_Canvas = canvas.Get<Canvas>();
    return canvas.gameObject();
}

GameObject* BuildUpdatePrompt(const Ui::Widget& canvas, DemoLoading* loading) {
    Ui::Widget card =
        MenuLook::CardPanel(canvas, "UpdateGamePanel", "UPDATE AVAILABLE", {640, 340});
    MenuLook::Caption(card, "Message",
                      "A new version of the game is ready.\nPlease update to play.", 22,
                      MenuLook::ink, {580, 110}, TextAnchor::MiddleCenter)
        .Pos(0, 10);
    MenuLook::PrimaryButton(card, "UpdateButton", "UPDATE", {260, 66})
        .Pos(0, -110)
        .OnClick([loading] { loading->OpenGameLink(); });
    // The card's parent is the panel's root, so switching it off hides whatever CardPanel placed
    // around the card as well.
    GameObject* root = card.transform()->parent()->gameObject;
    root->SetActive(false);
    return root;
}

}  // namespace

SplashManager* SplashScene::Build(int nextSceneIndex) {
    GameObject::Create("SoundController")->AddComponent<SoundController>();
    QVAdManager::Create();
    // Build can run again when the scene is loaded again, and the check keeps a repeat from
    // registering the key twice. The builder ignores the parent it is given, because the panel
    // stands on its own canvas.
    if (!Resources::HasTemplate(kPolicyTemplate))
        Resources::RegisterTemplate(kPolicyTemplate, [](Transform*) { return BuildPolicyPanel(); });

    Ui::Widget canvas = MenuLook::MenuCanvas("SplashCanvas");
    MenuLook::Background(canvas);
    MenuLook::Title(canvas, 112).Pos(0, 60);

    auto* loading = GameObject::Create("DemoLoading")->AddComponent<DemoLoading>();
    loading->SceneToLoadIndex = nextSceneIndex;
    loading->GameLink = kStoreLink;
    loading->LoadingBar = MenuLook::LoadingBar(canvas);
    // Needs the loader made first, since the prompt's button captures its pointer.
    loading->UpdateGamePanel = BuildUpdatePrompt(canvas, loading);

    auto* splash = GameObject::Create("SplashManager")->AddComponent<SplashManager>();
    // Set once the loader has its scene index, bar and prompt, so SplashManager receives a
    // filled-in loader.
    splash->Callback = loading;
    return splash;
}

int SplashScene::Register(int nextSceneIndex) {
    // The index is captured by value because the builder can run after this call has returned.
    return SceneManager::AddToBuild(sceneName, [nextSceneIndex] { Build(nextSceneIndex); });
}
