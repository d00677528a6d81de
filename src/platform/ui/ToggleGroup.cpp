// ToggleGroup: keeps at most one member on.
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

void ToggleGroup::Register(Toggle* t) {
    // Dead references go together with an earlier entry for t, so registering twice leaves one
    // entry.
    std::erase_if(members, [t](const Ref<Toggle>& m) { return !m || m.get() == t; });
    members.push_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    std::erase_if(members, [t](const Ref<Toggle>& m) { return !m || m.get() == t; });
}

const std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const auto& m : members)
        if (m) out.push_back(m.get());
    return out;
}

void ToggleGroup::NotifyOn(Toggle* t, bool notify) {
    // Toggle::Set has already turned t on, so listeners of the others hear false before t's own
    // hear true. toggles() returns a copy, so a listener may change the membership during the
    // loop.
    for (Toggle* other : toggles())
        if (other != t && other->isOn()) {
            other->on = false;
            if (notify) other->onValueChanged.Invoke(false);
        }
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    for (Toggle* t : toggles())
        if (t->isOn()) {
            // Written directly, because Toggle::Set would refuse to switch off the last one in an
            // active group without allowSwitchOff.
            t->on = false;
            if (notify) t->onValueChanged.Invoke(false);
        }
}
