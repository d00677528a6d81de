// The privacy-options button and what follows its form.
#include "services/QVConsentSettings.h"

#include "platform/core/GameObject.h"
#include "scenes/MenuLook.h"
#include "services/AdmobConsentController.h"
#include "services/AnalyticsEvents.h"
#include "services/AndroidToast.h"
#include "services/MainThreadQueue.h"
#include "services/QVAdManager.h"
#include "services/QVApplovinNetwork.h"
#include "services/TaggedLog.h"

// Builds the button and carries a tap through to the privacy form and back. The form's answer is
// moved onto the main-thread queue before it touches the component, then visibility is refreshed
// and consent handed on. The component is reached through a checked reference at each delayed
// step, so it may be destroyed while the form is open.
QVConsentSettings* QVConsentSettings::Build(const Ui::Widget& parent) {
    Ui::Widget button =
        MenuLook::SecondaryButton(parent, "PrivacyOptionsButton", "PRIVACY OPTIONS");
    auto* self = button.gameObject()->AddComponent<QVConsentSettings>();
    self->SettingsBtn = button.gameObject();
    button.OnClick([ref = Ref<QVConsentSettings>(self)] {
        if (ref) ref->OpenSettings();
    });
    return self;
}

void QVConsentSettings::Start() {
    RefreshButton();
}

void QVConsentSettings::RefreshButton() {
    QVAdManager* ads = QVAdManager::Instance();
    // A missing manager or consent controller counts as not required, which hides the button.
    const bool required =
        ads && ads->ConsentController() && ads->ConsentController()->PrivacyOptionsRequired();
    if (SettingsBtn) SettingsBtn->SetActive(required);
}

void QVConsentSettings::OpenSettings() {
    QVAdManager* ads = QVAdManager::Instance();
    if (busy || !ads || !ads->ConsentController()) return;
    // Set before the form is requested, so further taps are ignored until the dismissal handler
    // clears it.
    busy = true;
    AndroidToast::ShowToast("Loading Consent!", false);
    ads->ConsentController()->ShowPrivacyOptionsForm(
        [queue = ads->QueueHandle(),
         self = Ref<QVConsentSettings>(this)](const std::optional<std::string>& error) {
            queue->EnqueueOnMainThread([self, error] {
                if (self) self->PrivacyOptionsDismissed(error);
            });
        });
}

void QVConsentSettings::PrivacyOptionsDismissed(const std::optional<std::string>& error) {
    RefreshButton();
    // Cleared ahead of the error test, so the button can be used again after a failed form too.
    busy = false;
    if (error) {
        TaggedLog::LogTaggedError(LogTag::Consent,
                                  "Failed to show privacy options with error : " + *error);
        // On an error, consent is not passed on, and analytics and mediation keep what they were
        // last given.
        return;
    }
    QVAdManager* ads = QVAdManager::Instance();
    if (!ads) return;
    ads->Analytics().SetAnalyticsConsent(AdmobConsentController::isPersonalized());
    ads->Mediation().ApplyConsent();
}
