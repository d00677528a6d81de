// An achievement row.
#include "frontend/AchievementUI.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace {

// Fills one achievement row and keeps its claim button in step with the manager. Setup copies the
// data, wires the button and ends in Refresh; a click claims through the manager and ends in
// Refresh as well, so label and button follow the manager's answer, not the click.
void SetLabel(const Ref<Button>& button, const char* label) {
    if (!button) return;
    if (Transform* t = button->transform->Find("Label"))
        if (auto* text = t->gameObject->GetComponent<Text>()) text->text = label;
}

}  // namespace

void AchievementUI::Setup(const AchievementData& achievement, GameObject* marker) {
    data = achievement;
    availableMarker = marker;
    if (titleText) titleText->text = data.title;
    if (descriptionText) descriptionText->text = data.description;
    if (iconImage && !data.icon.empty()) iconImage->sprite = Resources::Load<Sprite>(data.icon);
    // The tickets of a reward are paid but not shown.
    if (rewardText) rewardText->text = std::to_string(data.rewardCoins);
    if (claimButton) {
        // Without this, a second Setup of the same row would leave two listeners, and one click
        // would claim twice.
        claimButton->onClick.RemoveAllListeners();
        claimButton->onClick.AddListener([self = Ref<AchievementUI>(this)] {
            if (AchievementUI* row = self.get()) row->OnClaimClicked();
        });
    }
    Refresh();
}

void AchievementUI::Refresh() {
    // With no manager the row reads as progress 0, neither claimed nor completed, and so shows
    // "Locked".
    const AchievementManager* manager = AchievementManager::Instance();
    const int progress = manager ? manager->GetProgress(data.id) : 0;
    if (Slider* bar = progressBar.get()) {
        bar->maxValue = static_cast<float>(data.targetValue);
        bar->SetValueWithoutNotify(static_cast<float>(progress));
    }
    if (progressText)
        progressText->text = std::to_string(progress) + " / " + std::to_string(data.targetValue);
    const bool claimed = manager && manager->IsClaimed(data.id);
    const bool completed = manager && manager->IsCompleted(data.id);
    if (claimButton) claimButton->interactable = !claimed && completed;
    // Claimed is tested before completed, since an achievement that is both must not be offered
    // again.
    if (claimed) {
        SetLabel(claimButton, "Claimed");
    } else if (completed) {
        SetLabel(claimButton, "Claim");
        // Refresh only ever lights the marker. Switching it off for an unfinished row would hide
        // what an earlier row had found claimable.
        if (availableMarker) availableMarker->SetActive(true);
    } else {
        SetLabel(claimButton, "Locked");
    }
}

void AchievementUI::OnClaimClicked() {
    if (AchievementManager* manager = AchievementManager::Instance()) {
        manager->Claim(data.id);
        // The marker stays only while another row still has something to claim.
        if (availableMarker) availableMarker->SetActive(manager->HasClaimable());
    }
    Refresh();
}
