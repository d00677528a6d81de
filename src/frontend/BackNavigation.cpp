// Back-key dispatch: read the key once per frame, run the current handler.
#include "frontend/BackNavigation.h"

#include <utility>

#include "platform/input/Input.h"

void BackNavigation::Update() {
    if (Input::GetKeyUp(KeyCode::Escape) && !disableDeviceBack) InvokeHandler();
}

void BackNavigation::SetHandler(Component* newOwner, DeviceBackHandler handler) {
    owner = Ref<Component>(newOwner);
    deviceBack = std::move(handler);
}

void BackNavigation::ClearHandler() {
    owner = Ref<Component>();
    deviceBack = nullptr;
}

bool BackNavigation::HasHandler() const {
    return deviceBack && owner;
}

void BackNavigation::InvokeHandler() {
    if (!HasHandler()) return;
    // A copy: the handler usually installs the next panel's handler over itself.
    DeviceBackHandler run = deviceBack;
    run();
}

void BackNavigation::Install(Component* owner, DeviceBackHandler handler) {
    if (BackNavigation* back = Instance()) back->SetHandler(owner, std::move(handler));
}

void BackNavigation::Clear() {
    if (BackNavigation* back = Instance()) back->ClearHandler();
}

void BackNavigation::InvokeCurrent() {
    if (BackNavigation* back = Instance()) back->InvokeHandler();
}
