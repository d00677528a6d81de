// The distance shown after a six, in metres.
#pragma once

#include "state/Singleton.h"

class GameObject;
class Text;

class SixDistanceMeter : public Singleton<SixDistanceMeter> {
public:
    GameObject* Panel = nullptr;
    Text* distanceText = nullptr;  // the engine writes the metres followed by " M"

    void ShowDistance(bool on);
};
