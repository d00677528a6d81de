// The privacy button.
#include "frontend/PrivacyPolicyBtn.h"

#include "services/QVAdManager.h"

// Hands the press to the ad manager; without one, nothing happens.
void PrivacyPolicyBtn::VisitWebsite() {
    if (QVAdManager* ads = QVAdManager::Instance()) ads->VisitPrivacyPolicy();
}
