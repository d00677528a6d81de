// The home menu's achievement list: one row per achievement from the row template, built the
// first time the list's object is active (the scene start), with the shared marker that shows
// on the home menu when something can be claimed.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"

class GameObject;
class Transform;

class AchievementListUI : public Component {
public:
    Ref<Transform> container;  // parent of the rows
    Resources::Builder
        achievementTemplate;              // makes one row (with its AchievementUI) under a parent
    Ref<GameObject> achievementAvailabe;  // the shared marker
    Ref<GameObject> Panel;

    void Start() override;

    void ShowPanel();
    void BackButtonSelected();
    void DismissPanel();
};
