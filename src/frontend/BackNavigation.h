// The one dispatcher of the device back key (Escape on the desktop). Exactly one handler is
// current: each panel installs its own when it is shown, replacing whatever was there (nothing
// is stacked), and a transition that must not be interrupted clears it. A handler belongs to
// the panel that installed it and ends with it.
#pragma once

#include <functional>

#include "platform/core/Object.h"
#include "state/Singleton.h"

using DeviceBackHandler = std::function<void()>;

class BackNavigation : public Singleton<BackNavigation> {
public:
    // While true the back key does nothing.
    bool disableDeviceBack = false;

    void Update() override;

    void SetHandler(Component* owner, DeviceBackHandler handler);
    void ClearHandler();
    bool HasHandler() const;
    // Runs the current handler (when its owner still lives).
    void InvokeHandler();

    // The same through the scene's instance; nothing when the scene has none.
    static void Install(Component* owner, DeviceBackHandler handler);
    static void Clear();
    static void InvokeCurrent();

private:
    Ref<Component> owner;
    DeviceBackHandler deviceBack;
};
