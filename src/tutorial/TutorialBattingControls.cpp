// The batting panel's switches, the lofted choice and the perfect zone.
#include "tutorial/TutorialBattingControls.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "state/GameState.h"

// The panel starts hidden with its meter off; the flow's EnableShot brings the panel up when the
// user bats.
void TutorialBattingControls::Start() {
    ShowMeter(false);
    HidePanel(true);
}

void TutorialBattingControls::HidePanel(bool hide) {
    if (Panel) Panel->SetActive(!hide);
}

void TutorialBattingControls::EnableShot(bool on) {
    for (Button* b : {LoftBtn.get(), GroundedBtn.get()})
        if (b) b->gameObject->SetActive(on);
}

void TutorialBattingControls::ShowMeter(bool show) {
    if (battingMeter) battingMeter->SetActive(show);
}

void TutorialBattingControls::LoftedButtonClicked() {
    ShowChoice(true);
}

void TutorialBattingControls::GroundedButtonClicked() {
    ShowChoice(false);
}

// The choice is written to the game state as well as to this panel, and the two must agree.
// Exactly one button is left tappable, the one that would change the choice.
void TutorialBattingControls::ShowChoice(bool loftedChosen) {
    GameState::loftedShots = loftedChosen;
    lofted = loftedChosen;
    auto show = [](Button* button, const std::shared_ptr<Sprite>& sprite, bool chosen) {
        if (!button) return;
        // A missing sprite keeps the button's present picture.
        if (auto* image = button->GetComponent<Image>(); image && sprite) image->sprite = sprite;
        button->interactable = !chosen;  // the choice in force is not tapped again
    };
    show(LoftBtn, loftedChosen ? loftSelected : loftUnSelected, loftedChosen);
    show(GroundedBtn, loftedChosen ? groundUnSelected : groundSelected, !loftedChosen);
}

// A window under 30 counts as 30, and an unknown level counts as the easiest. On hard, a window of
// 120 gives a zone scale of 0.24 and a band of 4.8, rounded up to 5; a window of 10 gives 0.06,
// and the band's floor of 2.5 rounds up to 3.
void TutorialBattingControls::UpdateBatsmanTiming(float window) {
    const std::string& level = GameState::difficultyMode;
    float perLevel = level == "hard" ? 0.002f : level == "medium" ? 0.003f : 0.004f;
    float w = std::max(window, 30.0f) * perLevel;
    if (perfectRegion) perfectRegion->transform->localScale = {w, 1.0f, 1.0f};
    btmPerfectValue = static_cast<int>(std::ceil(std::max(2.5f, w * 20.0f)));
}
