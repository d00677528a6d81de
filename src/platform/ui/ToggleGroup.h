// At most one of its toggles is on; with allowSwitchOff false a tap on the one that is on keeps
// it on.
#pragma once

#include <vector>

#include "platform/core/Component.h"

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    const std::vector<Toggle*> toggles() const;

private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    void NotifyOn(Toggle* t, bool notify);
    std::vector<Ref<Toggle>> members;
};
