// The six-distance meter's panel and label, on or off together.
#include "match/SixDistanceMeter.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

void SixDistanceMeter::ShowDistance(bool on) {
    if (Panel) Panel->SetActive(on);
    if (distanceText) distanceText->gameObject->SetActive(on);
}
