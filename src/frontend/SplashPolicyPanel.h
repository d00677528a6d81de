// The privacy-policy consent panel of the splash: an accept button and a button that opens the
// policy. Made from the "Prefabs/PolicyPanel (Landscape)" template.
#pragma once

#include <functional>

#include "platform/core/Component.h"

class Button;
class Canvas;

class SplashPolicyPanel : public Component {
public:
    Button* m_AcceptBtn = nullptr;
    Button* m_PolicyBtn = nullptr;
    Canvas* m_Canvas = nullptr;

    void SetListeners(std::function<void()> accept, std::function<void()> policy);
    // Disables the canvas; the object stays.
    void HideCanvas();
};
