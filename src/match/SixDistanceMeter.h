// The panel that shows how far a big hit travelled, in metres; hidden at the next ball.
#pragma once

#include "platform/core/Object.h"
#include "state/Singleton.h"

class GameObject;
class Text;

class SixDistanceMeter : public Singleton<SixDistanceMeter> {
public:
    Ref<GameObject> Panel;
    Ref<Text> distanceText;  // the engine writes the metres followed by " M"

    void ShowDistance(bool on);
};
