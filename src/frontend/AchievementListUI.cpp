// Achievement list panel.
#include "frontend/AchievementListUI.h"

#include "frontend/AchievementManager.h"
#include "frontend/AchievementUI.h"
#include "frontend/BackNavigation.h"
#include "frontend/HomePanel.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

// Builds one row per achievement from the manager's list, and hands the screen over between this
// panel and the home panel. Start switches the shared marker off before the first row is set up,
// because setting up a row can switch it on; in the other order a claimable achievement would lose
// its marker.
void AchievementListUI::Start() {
    if (achievementAvailabe) achievementAvailabe->SetActive(false);
    const AchievementManager* manager = AchievementManager::Instance();
    if (!manager || !achievementTemplate || !container) {
        Debug::LogWarning("Achievement list: no manager, row template or container; no rows");
        return;
    }
    for (const AchievementData& achievement : manager->allAchievements) {
        GameObject* row = achievementTemplate(container.get());
        AchievementUI* ui = row ? row->GetComponent<AchievementUI>() : nullptr;
        if (ui) ui->Setup(achievement, achievementAvailabe.get());
    }
}

void AchievementListUI::ShowPanel() {
    // From here the back key leads home, until another panel installs its own handler.
    BackNavigation::Install(this, [this] { BackButtonSelected(); });
    if (Panel) Panel->SetActive(true);
}

void AchievementListUI::BackButtonSelected() {
    if (HomePanel* home = HomePanel::Instance()) home->ShowPanel();
    DismissPanel();
}

void AchievementListUI::DismissPanel() {
    if (Panel) Panel->SetActive(false);
}
