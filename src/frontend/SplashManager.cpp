// Consent gate and hand-over.
#include "frontend/SplashManager.h"

#include "frontend/SplashCallback.h"
#include "frontend/SplashPolicyPanel.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "services/MonetizationDebugger.h"
#include "services/MonetizationPrefs.h"
#include "services/QVAdManager.h"

void SplashManager::Start() {
    if (MonetizationPrefs::IsPrivacyPolicyAccepted()) {
        FinishSplash();
        return;
    }
    GameObject* panel = Resources::Instantiate(resourcePath);
    policyPanel = panel ? panel->GetComponent<SplashPolicyPanel>() : nullptr;
    if (!policyPanel) {
        // Without the panel the player could never accept: go on as the accept button would.
        Debug::LogError("SplashManager: no consent panel at \"" + resourcePath + "\"");
        OnAcceptPolicy();
        return;
    }
    policyPanel->SetListeners([this] { OnAcceptPolicy(); }, [this] { OnOpenPolicy(); });
    // The developers' hidden log switch, on a first start only (refused in a release build).
    MonetizationDebugger::Create();
}

void SplashManager::OnAcceptPolicy() {
    MonetizationPrefs::AcceptPrivacyPolicy();  // stored and saved before the ads start
    if (policyPanel) policyPanel->HideCanvas();
    FinishSplash();
}

void SplashManager::OnOpenPolicy() {
    if (QVAdManager* ads = QVAdManager::Instance()) ads->VisitPrivacyPolicy();
}

void SplashManager::FinishSplash() {
    if (finished) return;  // a second tap on accept hands over once
    finished = true;
    if (QVAdManager* ads = QVAdManager::Instance()) ads->Initialize();
    if (Callback) Callback->OnPolicyAccepted();
}
