// The consent panel's two buttons and its canvas.
#include "frontend/SplashPolicyPanel.h"

#include <utility>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

// Adds the callbacks to the buttons' listeners, so a second call adds another pair beside the
// first; a missing button or canvas is skipped.
void SplashPolicyPanel::SetListeners(std::function<void()> accept, std::function<void()> policy) {
    if (m_AcceptBtn) m_AcceptBtn->onClick.AddListener(std::move(accept));
    if (m_PolicyBtn) m_PolicyBtn->onClick.AddListener(std::move(policy));
}

void SplashPolicyPanel::HideCanvas() {
    if (m_Canvas) m_Canvas->SetEnabled(false);
}
