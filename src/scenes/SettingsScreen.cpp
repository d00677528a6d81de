// Settings rows: caption on the left, options in the middle, the volume slider on the right.
#include "scenes/SettingsScreen.h"

#include "frontend/GameSettingsPanel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/HomeSetupScreens.h"
#include "scenes/MenuLook.h"
#include "services/QVConsentSettings.h"

namespace {

// Places are worked out from the card's centre, so -kCard.x / 2 is the left edge at -520 and
// -kCard.y / 2 the bottom edge at -300.
constexpr Vector2 kCard{1040, 600};
constexpr float kOptionsX = -60;  // centre of the option buttons
// Rows from just below the card's header band down to the version line.
constexpr float kRowY[] = {108, 48, -12, -72, -132};

SettingsOptionRow Row(const Ui::Widget& card, const char* name, const char* caption, float y,
                      const std::vector<std::string>& options, float width,
                      std::function<void(int)> choose) {
    MenuLook::Caption(card, std::string(name) + "Caption", caption, 20, MenuLook::muted, {200, 40})
        .Pos(-kCard.x / 2 + 140, y);
    // Only x is set on this node; the row's y goes to OptionRow, so setting it here too would
    // count it twice.
    Ui::Widget row = Ui::Node(card, name).Size(10, 10).Pos(kOptionsX, 0);
    SettingsOptionRow out;
    // One call yields both halves of the result: the images come back as the return value, the
    // labels through the pointer.
    out.images = HomeSetupScreens::OptionRow(row, name, static_cast<int>(options.size()), y, width,
                                             std::move(choose), &out.labels, options);
    return out;
}

Ref<Slider> Volume(const Ui::Widget& card, const char* name, float y,
                   std::function<void(float)> changed) {
    Ui::Widget w = Ui::Slider(card, name, 0.0f, 1.0f, 1.0f).Size(220, 26).Pos(360, y);
    auto* slider = w.Get<Slider>();
    // Both paths rely on the child names Ui::Slider gives its parts, so a rename there has to be
    // followed here.
    w.transform()->Find("Background")->gameObject->GetComponent<Image>()->color =
        HexColor(0xd5deec);
    w.transform()->Find("Fill Area/Fill")->gameObject->GetComponent<Image>()->color =
        HexColor(0x3a80ee);
    // Added after the slider has its starting value of 1, so creating the slider doesn't report a
    // volume change.
    slider->onValueChanged.AddListener(std::move(changed));
    return slider;
}

}  // namespace

namespace SettingsScreen {

void Build(const Ui::Widget& canvas) {
    Ui::Widget card = MenuLook::CardPanel(canvas, "Settings", "SETTINGS", kCard);
    // The component sits on its own object, outside the card, so hiding the card leaves it active.
    // The callbacks below capture its raw pointer, so it has to live as long as the buttons.
    auto* panel = GameObject::Create("GameSettingsPanel")->AddComponent<GameSettingsPanel>();
    panel->Panel = card.transform()->parent()->gameObject;
    // Despite their names these two hold colours: blue for the chosen option and a pale tint for
    // the others.
    panel->selectedSprite = HexColor(0x3a80ee);
    panel->unselectedSprite = HexColor(0xeef3fb);
    panel->selectedColor = Color::white();
    panel->unselectedColor = MenuLook::ink;
    const std::vector<std::string> offOn{"OFF", "ON"};
    // The option's number is passed on unchanged, so the order of the labels has to agree with how
    // the panel reads it; swapping two labels would change what a press does.
    panel->music =
        Row(card, "Music", "MUSIC", kRowY[0], offOn, 130, [panel](int i) { panel->TurnMusic(i); });
    panel->musicSlider =
        Volume(card, "MusicVolume", kRowY[0], [panel](float v) { panel->ChangeMusicVolume(v); });
    panel->sounds =
        Row(card, "Sound", "SOUND", kRowY[1], offOn, 130, [panel](int i) { panel->TurnSound(i); });
    panel->soundSlider =
        Volume(card, "SoundVolume", kRowY[1], [panel](float v) { panel->ChangeSoundVolume(v); });
    panel->graphics =
        Row(card, "Graphics", "GRAPHICS", kRowY[2], {"LOW", "MEDIUM", "HIGH", "ULTRA"}, 120,
            [panel](int i) { panel->ChangeGraphics(i); });
    panel->commentary = Row(card, "Commentary", "COMMENTARY", kRowY[3], offOn, 130,
                            [panel](int i) { panel->ChangeCommentary(i); });
    panel->commentaryLanguage = Row(card, "Language", "LANGUAGE", kRowY[4], {"ENGLISH", "HINDI"},
                                    170, [panel](int i) { panel->ChangeCommentaryLanguage(i); });
    // -300 + 58 = -242; the version line, 56 higher at -186, still clears the last row at -132.
    const float footer = -kCard.y / 2 + 58;
    panel->version = MenuLook::Caption(card, "Version", "", 16, MenuLook::muted, {240, 30},
                                       TextAnchor::MiddleCenter)
                         .Pos(0, footer + 56)
                         .Get<Text>();
    MenuLook::SecondaryButton(card, "PrivacyPolicy", "PRIVACY POLICY", {260, 62})
        .Pos(-kCard.x / 2 + 170, footer)
        .OnClick([panel] { panel->OpenPrivacyPolicy(); });
    // Shown only where the consent service asks for privacy options; it decides when the
    // screen first opens, after the consent flow of the start-up ran.
    if (auto* rect = QVConsentSettings::Build(card)->gameObject->GetComponent<RectTransform>()) {
        // At x = 0 this 280-wide button fits between Privacy Policy at -350 and Done at 370 on the
        // same line.
        rect->sizeDelta = {280, 62};
        rect->anchoredPosition = {0, footer};
    }
    MenuLook::PrimaryButton(card, "DoneButton", "DONE", {240, 66})
        .Pos(kCard.x / 2 - 150, footer)
        .OnClick([panel] { panel->HidePanel(); });
    panel->Panel->SetActive(false);
}

}  // namespace SettingsScreen
