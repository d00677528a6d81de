// Builds the start-up scene's object tree on the 1280x720 canvas: the title at the top, the
// profile card in the middle (hidden until the first-run check shows it) and the loading bar
// along the bottom.
#include "scenes/StartupScene.h"

#include "match/SoundController.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "scenes/MenuLook.h"
#include "services/QVAdManager.h"
#include "state/InitializeGame.h"

namespace {

// Card layout, in canvas units from the card's centre: a header band on top, then rows of a
// caption (left column) and a control (right column).
constexpr float kCardWidth = 780, kCardHeight = 450, kCardShadow = 24, kHeader = 116;
constexpr float kCaptionX = -240, kCaptionWidth = 200;
constexpr float kControlX = 110, kControlWidth = 460, kRowHeight = 58;
constexpr float kNameRowY = 55, kCountryRowY = -20, kBalanceRowY = -95, kButtonY = -172;

Ui::Widget RowCaption(const Ui::Widget& card, const char* name, const char* text, float y) {
    return MenuLook::Caption(card, name, text, 18, MenuLook::muted, {kCaptionWidth, kRowHeight})
        .Pos(kCaptionX, y);
}

InputField* NameField(const Ui::Widget& card) {
    Ui::Widget field = Ui::InputField(card, "NameInput", "Your name")
                           .Size(kControlWidth, kRowHeight)
                           .Pos(kControlX, kNameRowY)
                           .Sprite("UI/Field");
    auto* input = field.Get<InputField>();
    input->characterLimit = 20;
    input->contentType = ContentType::Name;
    // Text 20 units in from the edge, like the country list's caption.
    for (Text* t : {input->textComponent, input->placeholder}) {
        t->fontSize = 26;
        t->color = t == input->textComponent ? MenuLook::ink : MenuLook::muted;
        t->GetComponent<RectTransform>()->sizeDelta = {-40, 0};
    }
    return input;
}

Dropdown* CountryList(const Ui::Widget& card) {
    Ui::Widget list = Ui::Dropdown(card, "CountryDropdown", {})
                          .Size(kControlWidth, kRowHeight)
                          .Pos(kControlX, kCountryRowY)
                          .Sprite("UI/Field");
    auto* dropdown = list.Get<Dropdown>();
    dropdown->captionText->fontSize = 26;
    dropdown->captionText->color = MenuLook::ink;
    // The caption starts 20 units in and stops short of the chevron.
    if (auto* caption = dropdown->captionText->GetComponent<RectTransform>()) {
        caption->sizeDelta = {-70, 0};
        caption->anchoredPosition = {-15, 0};
    }
    dropdown->itemHeight = 48;
    dropdown->maxListHeight = 240;  // five rows: the list opens below the field
    dropdown->listColor = HexColor(0x132b57, 0.98f);
    dropdown->itemColor = HexColor(0x1d3f7a);
    dropdown->selectedItemColor = HexColor(0x3a80ee);
    dropdown->itemTextColor = Color::white();
    Ui::Image(list, "Arrow", "UI/Chevron")
        .Anchor({1.0f, 0.5f})
        .Size(24, 14)
        .Pos(-22, 0)
        .RaycastTarget(false);
    return dropdown;
}

// A rounded chip with an icon and a value; returns the value label.
Text* BalanceChip(const Ui::Widget& card, const char* name, const char* icon, float x) {
    Ui::Widget chip = Ui::Image(card, name, "UI/Chip").Size(210, 54).Pos(x, kBalanceRowY);
    chip.RaycastTarget(false);
    Ui::Image(chip, "Icon", icon).Anchor({0.0f, 0.5f}).Size(44, 44).Pos(8, 0).RaycastTarget(false);
    return MenuLook::Caption(chip, "Value", "", 26, MenuLook::ink, {140, 54})
        .Anchor({0.0f, 0.5f})
        .Pos(62, 0)
        .Get<Text>();
}

Button* SaveButton(const Ui::Widget& card, InitializeGame* game) {
    Ui::Widget button = Ui::Button(card, "ContinueButton", "SAVE & CONTINUE")
                            .Size(320, 66)
                            .Pos(0, kButtonY)
                            .Sprite("UI/ButtonGreen")
                            .FontSize(24)
                            .Style(FontStyle::Bold)
                            .OnClick([game] { game->SavePlayerDataAndContinue(); });
    // The label sits on the raised face, above the darker base.
    if (Transform* label = button.transform()->Find("Label")) {
        label->gameObject->GetComponent<Text>()->color = Color::white();
        label->gameObject->GetComponent<RectTransform>()->anchoredPosition = {0, 3};
    }
    return button.Get<Button>();
}

void BuildCard(const Ui::Widget& canvas, InitializeGame* game) {
    Ui::Widget card = Ui::Node(canvas, "SetupPanel").Size(kCardWidth, kCardHeight).Pos(0, -22);
    Ui::Image(card, "Card", "UI/Card")
        .Size(kCardWidth + 2 * kCardShadow, kCardHeight + 2 * kCardShadow)
        .RaycastTarget(true);  // taps on the card stay on the card
    Ui::Widget welcome = MenuLook::Caption(card, "WelcomeText", "", 28, Color::white(),
                                           {kCardWidth - 40, kHeader}, TextAnchor::MiddleCenter)
                             .Anchor({0.5f, 1.0f});

    RowCaption(card, "NameCaption", "PLAYER NAME", kNameRowY);
    RowCaption(card, "CountryCaption", "COUNTRY", kCountryRowY);
    RowCaption(card, "BalanceCaption", "BALANCE", kBalanceRowY);
    game->nameInputField = NameField(card);
    game->countryDropdown = CountryList(card);
    game->coinsText = BalanceChip(card, "Coins", "UI/Coin", kControlX - kControlWidth / 2 + 105);
    game->ticketsText =
        BalanceChip(card, "Tickets", "UI/Ticket", kControlX + kControlWidth / 2 - 105);
    game->continueButton = SaveButton(card, game);
    game->welcomeText = welcome.Get<Text>();
    game->setupPanel = card.gameObject();
    card.Active(false);
}

void BuildLoadingBar(const Ui::Widget& canvas, InitializeGame* game) {
    game->loadingFillbar = MenuLook::LoadingBar(canvas);
    game->loadingBar = game->loadingFillbar->transform->parent()->gameObject;
}

}  // namespace

InitializeGame* StartupScene::Build() {
    GameObject::Create("SoundController")->AddComponent<SoundController>();
    QVAdManager::Create();

    auto* game = GameObject::Create("InitializeGame")->AddComponent<InitializeGame>();
    Ui::Widget canvas = MenuLook::MenuCanvas("StartupCanvas");
    MenuLook::Background(canvas);
    MenuLook::Title(canvas, 80).Anchor({0.5f, 1.0f}).Pos(0, -14);
    BuildLoadingBar(canvas, game);  // before the card, which is drawn over it
    BuildCard(canvas, game);
    return game;
}

int StartupScene::Register() {
    return SceneManager::AddToBuild(sceneName, [] { Build(); });
}
