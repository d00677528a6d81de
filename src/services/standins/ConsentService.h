// The consent-management SDK stand-in: a consent information update (which may fail), whether
// ads can be requested, a consent form and a privacy-options form. The forms are a panel the
// game draws (ConsentForm); while one shows the app has lost focus, as under a system dialog,
// and `focusChanged` says so. An answer writes the standard TCF keys to the default
// preferences: "IABTCF_PurposeConsents" (one '0'/'1' per purpose, purpose 1 first) and
// "IABTCF_gdprApplies". Answers reach the caller through the main-thread queue.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Object.h"
#include "services/standins/ConsentForm.h"
#include "services/standins/StandinSettings.h"
#include "services/standins/StandinWorker.h"

class MainThreadQueue;

class ConsentService {
public:
    using Answer = std::function<void(const std::optional<std::string>& error)>;
    static constexpr const char* purposesKey = "IABTCF_PurposeConsents";
    static constexpr const char* gdprAppliesKey = "IABTCF_gdprApplies";
    // The service's own memory of an answer given (kept across launches like the real one's).
    static constexpr const char* answeredKey = "ConsentStandin_Answered";
    // What each choice of the form grants: all eleven purposes, or storage only.
    static constexpr const char* allPurposes = "11111111111";
    static constexpr const char* storageOnly = "10000000000";

    struct Request {
        bool underAgeOfConsent = false;
        bool debugGeographyEea = false;  // place the device in the EEA
        std::string testDeviceHashedId;
    };

    ConsentService(ConsentSettings settings, std::shared_ptr<MainThreadQueue> queue);
    ~ConsentService();

    ConsentSettings settings;
    std::function<void(bool hasFocus)> focusChanged;

    void RequestConsentInfoUpdate(const Request& request, Answer onUpdated);
    bool CanRequestAds() const;
    bool PrivacyOptionsRequired() const;
    // Shows the consent form only when one is needed; `onDismissed` when it closes.
    void LoadAndShowConsentFormIfRequired(Answer onDismissed);
    void ShowPrivacyOptionsForm(Answer onDismissed);
    // Takes the form away unanswered (the caller gave up on it); no answer follows.
    void DismissForm();

    // The form on screen, if any (tests press its buttons).
    ConsentForm* form() const { return shown.get(); }
    const Request& lastRequest() const { return request; }

private:
    bool FormNeeded() const;
    void ShowForm(bool manage, Answer onDismissed);
    void Answered(const std::string& purposes, Answer onDismissed);

    StandinWorker worker;
    Request request;
    bool updated = false;
    bool inEea = false;
    Ref<ConsentForm> shown;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
