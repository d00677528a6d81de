// The batting panel's timing band, panel switch and run buttons.
#include "match/BattingControls.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "state/GameState.h"

const MethodTable* BattingControls::Methods() const {
    static const MethodTable table = MethodTable::Of<BattingControls>({
        {"RefreshRunButtons", &BattingControls::RefreshRunButtons},
    });
    return &table;
}

void BattingControls::UpdateBatsmanTiming(float zone) {
    const std::string& level = GameState::difficultyMode;
    float perLevel = level == "hard" ? 0.002f : level == "medium" ? 0.003f : 0.004f;
    float w = std::max(zone, 30.0f) * perLevel;
    if (perfectRegion) perfectRegion->transform->localScale.x = w;
    btmPerfectValue = static_cast<int>(std::ceil(std::max(2.5f, 20.0f * w)));
}

void BattingControls::HidePanel(bool hide) {
    if (Panel) Panel->SetActive(!hide);
}

void BattingControls::HideCancelBtn() {
    if (cancelBtn) cancelBtn->SetActive(false);
    if (runBtn) runBtn->SetActive(false);
}

void BattingControls::RunCompleted() {
    running = false;
    Invoke("RefreshRunButtons", 0.001f);
}

void BattingControls::RefreshRunButtons() {
    if (cancelBtn) cancelBtn->SetActive(running);
    if (runBtn) runBtn->SetActive(running);
}
