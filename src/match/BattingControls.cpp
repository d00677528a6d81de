// The batting panel's meter, shot-style switch and run buttons.
#include "match/BattingControls.h"

#include <algorithm>
#include <cmath>

#include "engine/BallCycle.h"
#include "engine/GameEngine.h"
#include "match/GameCore.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"

namespace {
// Works on the button's game object, so a hidden button is gone from the panel, not just greyed
// out. A null button is skipped.
void Show(Button* button, bool show) {
    if (button) button->gameObject->SetActive(show);
}
// A null sprite keeps the picture already there, while the interactable flag is still applied.
void Look(Button* button, const std::shared_ptr<Sprite>& sprite, bool interactable) {
    if (!button) return;
    button->interactable = interactable;
    if (auto* image = button->GetComponent<Image>(); image && sprite) image->sprite = sprite;
}
}  // namespace

const MethodTable* BattingControls::Methods() const {
    // The key has to match the string that RunCompleted and StartRun hand to Invoke.
    static const MethodTable table = MethodTable::Of<BattingControls>({
        {"AllowRun", &BattingControls::AllowRun},
    });
    return &table;
}

void BattingControls::Start() {
    if (battingMeter) battingMeter->SetActive(false);
    HidePanel(true);
    // The stored choice goes through the same handlers as a tap, so flag, sprites and preference
    // agree from the start. With nothing stored it is grounded.
    if (Prefs::GetInt(loftedKey, 0) != 0)
        LoftedButtonClicked();
    else
        GroundedButtonClicked();
    // Set last, so that the grounded choice just above does not reach CancelRun.
    created = true;
}

void BattingControls::HidePanel(bool hide) {
    if (Panel) Panel->SetActive(!hide);
}

void BattingControls::EnableShot(bool enable) {
    Show(LoftBtn, enable);
    Show(GroundedBtn, enable);
    if (!enable) return;
    Show(RunBtn, false);
    Show(CancelBtn, false);
}

Routine BattingControls::EnableRun(bool enable) {
    if (!enable) {
        Show(RunBtn, false);
        co_return;
    }
    runAllowed = false;
    Show(LoftBtn, false);
    Show(GroundedBtn, false);
    Show(RunBtn, true);
    // The button is already visible here, but RunClicked ignores taps until the flag turns true
    // after this wait.
    co_await WaitForSeconds(0.001f);
    runAllowed = true;
}

void BattingControls::EnableCancelRun(bool show) {
    Show(CancelBtn, show);
}

void BattingControls::HideCancelBtn() {
    Show(CancelBtn, false);
    Show(RunBtn, false);
}

void BattingControls::RunCompleted() {
    runAllowed = false;
    Invoke("AllowRun", 0.001f);
}

// Zones under 30 count as 30, and any level other than hard or medium gets the widest band. Zone
// 80 on medium gives width 0.24, and 20 * 0.24 = 4.8 rounds up to 5. Zone 60 on hard gives 0.12,
// so 2.4 is lifted to 2.5 and becomes 3, the smallest value possible.
void BattingControls::UpdateBatsmanTiming(float zone) {
    const std::string& level = GameState::difficultyMode;
    float perLevel = level == "hard" ? 0.002f : level == "medium" ? 0.003f : 0.004f;
    float w = std::max(zone, 30.0f) * perLevel;
    if (perfectRegion) perfectRegion->transform->localScale.x = w;
    btmPerfectValue = static_cast<int>(std::ceil(std::max(2.5f, 20.0f * w)));
}

void BattingControls::ShowTimingVerdict(const std::string& text, float meter) {
    if (battingTimingNeedleText) battingTimingNeedleText->text = text;
    if (battingMeterPointer) {
        Transform* needle = battingMeterPointer->transform;
        needle->localPosition = {meter, needle->localPosition.y, 0.0f};
    }
}

void BattingControls::LoftMeterFill(int batsmanIndex) {
    if (!LoftBtn) return;
    bool shut = false;
    auto* engine = GameEngine::Instance();
    bool freeHit = engine && engine->cycle.lineFreeHit;
    // Only the test match can shut the button, and a free hit overrides that. At 99.5 it stays
    // shut, at 100 it opens; an unknown batter leaves it open.
    if (!freeHit && GameState::gameMode == GameMode::testMatch)
        if (const PlayerRecord* batter = GameCore::BattingPlayer(batsmanIndex))
            shut = batter->LoftMeterFill < 100.0f;
    LoftBtn->interactable = !shut;
}

void BattingControls::RunClicked() {
    if (runAllowed) StartRun();
}

void BattingControls::CancelClicked() {
    Show(CancelBtn, false);
    if (auto* core = GameCore::Instance()) core->CancelRun();
}

void BattingControls::LoftedButtonClicked() {
    GameState::loftedShots = true;
    ShowStyle(true);
    Prefs::SetInt(loftedKey, 1);
}

void BattingControls::GroundedButtonClicked() {
    Show(CancelBtn, false);
    // Going back to grounded also calls off a run in progress, once Start has finished.
    if (created)
        if (auto* core = GameCore::Instance()) core->CancelRun();
    GameState::loftedShots = false;
    ShowStyle(false);
    Prefs::SetInt(loftedKey, 0);
}

// The chosen style's button stops taking taps and the other one takes them, so a tap always
// switches.
void BattingControls::ShowStyle(bool loftedChosen) {
    Look(LoftBtn, loftedChosen ? loftSelected : loftUnSelected, !loftedChosen);
    Look(GroundedBtn, loftedChosen ? groundUnSelected : groundSelected, loftedChosen);
    lofted = loftedChosen;
}

void BattingControls::StartRun() {
    // Closed before the run is requested, so a second tap is ignored until AllowRun fires a second
    // later.
    runAllowed = false;
    if (auto* core = GameCore::Instance()) core->InitRun(true);
    Invoke("AllowRun", runLockOut);
}

void BattingControls::AllowRun() {
    runAllowed = true;
}
