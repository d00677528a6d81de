// The persistent achievements manager: its single instance.
#include "frontend/AchievementManager.h"

#include "platform/core/GameObject.h"

AchievementManager* AchievementManager::Instance() {
    return instance.get();
}

void AchievementManager::Awake() {
    if (AchievementManager* kept = instance.get(); kept && kept != this) {
        Object::Destroy(gameObject);
        return;
    }
    instance = this;
    Object::DontDestroyOnLoad(gameObject);
}

// The achievement list itself comes with the achievements screen; until then nothing is kept.
void AchievementManager::AddProgress(AchievementType /*type*/, int /*amount*/) {}
