// An on/off widget: a tap flips it (within a ToggleGroup, a tap turns it on and the others
// off); its `graphic` (the check mark) shows only while it is on.
#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

class ToggleGroup;

class Toggle : public Selectable {
public:
    Graphic* graphic = nullptr;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return on; }
    void SetIsOn(bool value);  // notifies when it changes
    void SetIsOnWithoutNotify(bool value);
    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEvent&) override;
    void UpdateVisuals() override;
    void OnDestroy() override;

protected:
    void ForgetPart(const Object* part) override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    bool on = true;
    Ref<ToggleGroup> groupRef;
};
