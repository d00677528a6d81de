// The consent flow at start-up and the privacy-options form. It asks the consent service
// whether a form is needed, shows it when it is, and derives from the TCF values the service
// stores whether ads may be personalised. The outcome lives in three plain preferences:
// "UMP_initializeAds" (the flow has reported at least once: not the player's consent),
// "UMP_isPersonalized" (missing reads as 1) and "UMP_isEurArea" (missing reads as 0).
//
// Every outcome ends in exactly one report. An error where the GDPR applies (the service asked
// for a form, or its stored gdprApplies is 1) stores "not personalised": without an answer,
// personal data stays out. While the form holds the game frozen, a time-out on unscaled time
// ends the flow and gives the saved time scale back.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/TimeFreeze.h"

class ConsentService;
class QVAdManager;

class AdmobConsentController {
public:
    using Report = std::function<void(const std::string& message)>;
    using Dismissed = std::function<void(const std::optional<std::string>& error)>;

    static constexpr const char* initializeAdsKey = "UMP_initializeAds";
    static constexpr const char* personalizedKey = "UMP_isPersonalized";
    static constexpr const char* eurAreaKey = "UMP_isEurArea";
    static constexpr float formTimeoutSeconds = 30.0f;  // unscaled

    AdmobConsentController(QVAdManager& manager, ConsentService& service,
                           std::string testDeviceHashedId);

    void GatherConsent(bool debugGeography, bool underAgeOfConsent, Report onDone);
    // On close `onComplete` gets the error text, or nothing on success (after the TCF
    // evaluation).
    void ShowPrivacyOptionsForm(Dismissed onComplete);
    bool PrivacyOptionsRequired() const;
    // The focus hook of the app: a loss while a form is about to show freezes the game.
    void OnApplicationFocus(bool hasFocus);

    // The flow has reported at least once (whatever it found).
    static bool consentGathered();
    static bool isPersonalized();
    static bool isEurArea();
    // Purposes 1, 2, 3, 4, 7, 9 and 10 must all be granted.
    static bool PurposesAllowPersonalisedAds(const std::string& purposes);
    static void EvaluateTcfConsent();

    bool formPending = false;

private:
    void OnConsentInfoUpdated(const std::optional<std::string>& error);
    void OnConsentFormDismissed(const std::optional<std::string>& error);
    void FormTimedOut();
    void ReportError(const std::string& message);
    void RunReport(const std::string& message);

    QVAdManager& manager;
    ConsentService& service;
    std::string testDeviceHashedId;
    std::vector<Report> onConsentResult;
    bool consentRequired = false;  // the service asked for a form in this run
    bool reported = false;
    TimeFreeze freeze;
};
