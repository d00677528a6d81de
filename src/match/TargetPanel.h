// The break between the innings: it fixes the target and tells what the side batting second
// needs; its continue starts the second innings.
#pragma once

#include "frontend/FlagView.h"
#include "platform/core/Object.h"
#include "state/Singleton.h"

class GameObject;
class Text;

class TargetPanel : public Singleton<TargetPanel> {
public:
    Ref<GameObject> Panel;
    FlagView LogoFlag;
    Ref<Text> TargetTxt;

    void Hide(bool hide);
    void UpdateTarget();
    void Continue();

    const MethodTable* Methods() const override;
};
