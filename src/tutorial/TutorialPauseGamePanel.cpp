// The practice menu's switch and its two ways on.
#include "tutorial/TutorialPauseGamePanel.h"

#include "frontend/BackNavigation.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

// Shows and hides the practice menu and loads the scene the user chooses. The delayed opening goes
// by name, so the entry here and the text in ShowAfterShot must match.
const MethodTable* TutorialPauseGamePanel::Methods() const {
    static const MethodTable table = MethodTable::Of<TutorialPauseGamePanel>({
        {"ShowPanel", &TutorialPauseGamePanel::ShowPanel},
    });
    return &table;
}

void TutorialPauseGamePanel::Start() {
    BackNavigation::Install(this, [this] { GoHome(); });
}

void TutorialPauseGamePanel::Hide(bool hide) {
    // Without a panel assigned, showing and hiding quietly do nothing.
    if (Panel) Panel->SetActive(!hide);
}

void TutorialPauseGamePanel::ShowAfterShot() {
    Invoke("ShowPanel", afterShotDelay);
}

void TutorialPauseGamePanel::BowlAgain() {
    SceneManager::LoadScene(practiceScene);
}

void TutorialPauseGamePanel::GoHome() {
    SceneManager::LoadScene(homeScene);
}
