// The overlay the result banner's routine hides when a banner ends.
#pragma once

#include "platform/core/Object.h"
#include "state/Singleton.h"

class GameObject;

class GameTransitionPanel : public Singleton<GameTransitionPanel> {
public:
    Ref<GameObject> Panel;
};
