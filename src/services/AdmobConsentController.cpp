// The consent flow's steps, the TCF evaluation and the freeze while the form shows.
#include "services/AdmobConsentController.h"

#include <array>
#include <utility>

#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "services/DelayedCallScheduler.h"
#include "services/QVAdManager.h"
#include "services/TaggedLog.h"
#include "services/standins/ConsentService.h"

namespace {

// Zero-based positions of purposes 1, 2, 3, 4, 7, 9 and 10.
constexpr std::array<std::size_t, 7> kRequiredPurposes{0, 1, 2, 3, 6, 8, 9};
// The highest position read is 9, so a string of ten characters is the shortest that can be
// indexed without running past its end.
constexpr std::size_t kPurposesNeeded = 10;

// std::to_string prints six decimals, which are trimmed for the log: 0.5 goes from "0.500000" to
// "0.5", and 1 from "1.000000" through "1." to "1". The decimal point stops the trimming, so 10
// keeps its own zero.
std::string ScaleText(float scale) {
    std::string text = std::to_string(scale);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

AdmobConsentController::AdmobConsentController(QVAdManager& manager, ConsentService& service,
                                               std::string testDeviceHashedId)
    : manager(manager), service(service), testDeviceHashedId(std::move(testDeviceHashedId)) {
    // The callback holds a plain this, so the controller has to stay alive for as long as the
    // service can report focus changes.
    service.focusChanged = [this](bool hasFocus) { OnApplicationFocus(hasFocus); };
}

bool AdmobConsentController::consentGathered() {
    return Prefs::GetInt(initializeAdsKey, 0) == 1;
}

bool AdmobConsentController::isPersonalized() {
    return Prefs::GetInt(personalizedKey, 1) == 1;
}

bool AdmobConsentController::isEurArea() {
    return Prefs::GetInt(eurAreaKey, 0) == 1;
}

void AdmobConsentController::GatherConsent(bool debugGeography, bool underAgeOfConsent,
                                           Report onDone) {
    // The steps run in list order: onDone first, then the stored flag. During the first report
    // onDone therefore still sees consentGathered() as false.
    onConsentResult = {std::move(onDone), [](const std::string&) {
                           Prefs::SetInt(initializeAdsKey, 1);
                           Prefs::Save();
                       }};
    ConsentService::Request request;
    request.underAgeOfConsent = underAgeOfConsent;
    if (debugGeography) {
        request.debugGeographyEea = true;
        request.testDeviceHashedId = testDeviceHashedId;
    }
    service.RequestConsentInfoUpdate(
        request, [this](const std::optional<std::string>& error) { OnConsentInfoUpdated(error); });
}

// Three ways on: an error is reported, permission already in place ends the flow with the stored
// personalisation values untouched, and otherwise the form is requested.
void AdmobConsentController::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    if (error) return ReportError("Consent UpdateError : " + *error);
    if (service.CanRequestAds()) return RunReport("Consent CanRequestAds");
    // Set before the form is requested, so that a failure to show it counts as a GDPR case in
    // ReportError even when no gdprApplies value has been stored.
    consentRequired = true;
    formPending = true;
    manager.SetAppOpenAutoShow(false);  // no app-open ad over the form
    service.LoadAndShowConsentFormIfRequired(
        [this](const std::optional<std::string>& e) { OnConsentFormDismissed(e); });
}

// The evaluation comes before the report, so onDone reads the preferences that follow from the
// player's answer.
void AdmobConsentController::OnConsentFormDismissed(const std::optional<std::string>& error) {
    if (error) return ReportError("Consent ShowError : " + *error);
    EvaluateTcfConsent();
    RunReport("Consent Obtained Successfully");
}

// Only the first focus loss after a form request acts. Clearing formPending keeps later losses
// from freezing again or queuing a second release and time-out.
void AdmobConsentController::OnApplicationFocus(bool hasFocus) {
    if (hasFocus || !formPending) return;
    formPending = false;
    freeze.Freeze();
    TaggedLog::LogTagged(LogTag::AppCycle, "TimeScale : 0");
    // Added behind the existing steps, so the game is still frozen while onDone runs and the time
    // scale returns last, whichever outcome ends the flow.
    onConsentResult.push_back([this](const std::string&) {
        freeze.Release();
        TaggedLog::LogTagged(LogTag::AppCycle, "TimeScale : " + ScaleText(Time::timeScale));
    });
    // The ad manager's own time-out counts scaled time and stands still under the freeze.
    manager.Scheduler().ScheduleCall([this] { FormTimedOut(); }, formTimeoutSeconds, true);
}

// The scheduled call is not cancelled when the flow ends earlier. If the form closes after 12
// seconds, the call at 30 finds reported set and does nothing.
void AdmobConsentController::FormTimedOut() {
    if (reported) return;
    service.DismissForm();
    ReportError("Consent TimedOut");
}

// Where neither sign of the GDPR is present, the stored values stay as they are. Otherwise they
// are written before the report, so its steps already read "not personalised".
void AdmobConsentController::ReportError(const std::string& message) {
    if (consentRequired || Prefs::GetInt(ConsentService::gdprAppliesKey, 0) == 1) {
        Prefs::SetInt(personalizedKey, 0);
        Prefs::SetInt(eurAreaKey, 1);
        Prefs::Save();
        TaggedLog::LogTaggedWarning(LogTag::Consent,
                                    "No consent where the GDPR applies: ads not personalised");
    }
    RunReport(message);
}

// The flag is set and the list moved out before the first step runs, so a step that leads back
// here cannot run the others twice.
void AdmobConsentController::RunReport(const std::string& message) {
    if (reported) return;
    reported = true;
    for (const Report& step : std::exchange(onConsentResult, {}))
        if (step) step(message);
}

// "1111001011" passes, because the zeros stand for purposes 5, 6 and 8, which are not required.
// "1111111110" fails on purpose 10, and a string shorter than ten characters counts as a refusal.
bool AdmobConsentController::PurposesAllowPersonalisedAds(const std::string& purposes) {
    if (purposes.size() < kPurposesNeeded) return false;
    for (std::size_t position : kRequiredPurposes)
        if (purposes[position] != '1') return false;
    return true;
}

void AdmobConsentController::EvaluateTcfConsent() {
    const std::string purposes = Prefs::GetString(ConsentService::purposesKey);
    const int gdprApplies = Prefs::GetInt(ConsentService::gdprAppliesKey, 0);
    TaggedLog::LogTagged(LogTag::Consent, "PurposeConsents = " + purposes +
                                              ", gdprApplies = " + std::to_string(gdprApplies));
    Prefs::SetInt(eurAreaKey, gdprApplies == 1 ? 1 : 0);
    Prefs::SetInt(personalizedKey, PurposesAllowPersonalisedAds(purposes) ? 1 : 0);
    Prefs::Save();
}

// The lambda needs no this, since the evaluation is static. On an error the stored choices stay
// untouched and onComplete just receives the text.
void AdmobConsentController::ShowPrivacyOptionsForm(Dismissed onComplete) {
    service.ShowPrivacyOptionsForm(
        [onComplete = std::move(onComplete)](const std::optional<std::string>& error) {
            if (!error) EvaluateTcfConsent();
            if (onComplete) onComplete(error);
        });
}

bool AdmobConsentController::PrivacyOptionsRequired() const {
    return service.PrivacyOptionsRequired();
}
