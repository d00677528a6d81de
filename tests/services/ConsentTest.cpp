// The consent flow over the consent stand-in: the TCF purposes rule, a first start that shows
// the form and follows its answer, the errors that leave personal data out where the GDPR
// applies, the form's freeze and its unscaled time-out, and the privacy-options button.
#include <optional>
#include <string>

#include "AdsFixture.h"
#include "platform/app/MobileBridge.h"
#include "platform/core/Debug.h"
#include "platform/core/Prefs.h"
#include "platform/ui/Toggle.h"
#include "services/AdmobConsentController.h"
#include "services/QVConsentSettings.h"
#include "services/standins/AnalyticsService.h"
#include "services/standins/ConsentService.h"

namespace {

// Runs the consent flow from a bare purposes string up to whole starts of the ad layer.
// ConsentFlow asks for a required form, presses its buttons and reads the outcome from the stored
// prefs. The networks start only after the flow has finished, so many tests wait on
// networksStarted before they look at the choice, which then reaches the ad networks and analytics
// as flags. Settle waits without moving the clock, while Frames lets the form's time-out run.
struct PurposesCase {
    const char* name;
    // One character for each purpose, counted from 1: "1111011111" refuses purpose 5 and grants
    // the rest.
    std::string purposes;
    bool personalised;
};

class Purposes : public ::testing::TestWithParam<PurposesCase> {};

TEST_P(Purposes, PurposesOneToFourSevenNineAndTenMustAllBeGranted) {
    EXPECT_EQ(AdmobConsentController::PurposesAllowPersonalisedAds(GetParam().purposes),
              GetParam().personalised);
}

// Each purpose is refused alone once, which separates the seven that matter from 5, 6 and 8. Nine
// characters leave purpose 10 without an answer, and that counts as refused; an eleventh changes
// nothing.
INSTANTIATE_TEST_SUITE_P(Tcf, Purposes,
                         ::testing::Values(PurposesCase{"TenGranted", "1111111111", true},
                                           PurposesCase{"ElevenGranted", "11111111111", true},
                                           PurposesCase{"Purpose5Refused", "1111011111", true},
                                           PurposesCase{"Purpose6Refused", "1111101111", true},
                                           PurposesCase{"Purpose8Refused", "1111111011", true},
                                           PurposesCase{"Purpose1Refused", "0111111111", false},
                                           PurposesCase{"Purpose2Refused", "1011111111", false},
                                           PurposesCase{"Purpose3Refused", "1101111111", false},
                                           PurposesCase{"Purpose4Refused", "1110111111", false},
                                           PurposesCase{"Purpose7Refused", "1111110111", false},
                                           PurposesCase{"Purpose9Refused", "1111111101", false},
                                           PurposesCase{"Purpose10Refused", "1111111110", false},
                                           PurposesCase{"NineGranted", "111111111", false},
                                           PurposesCase{"Empty", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

class ConsentFlow : public AdsTest {
protected:
    // The tweak runs after `required` is set, so a case can switch it off again, as the error
    // cases outside the EEA do. The method returns without waiting, and the caller settles on the
    // state it needs.
    void StartRequired(const std::function<void(ConsentSettings&)>& tweak = {}) {
        MakeManager([&](StandinSettings& s) {
            s.consent.required = true;
            if (tweak) tweak(s.consent);
        });
        ads->Initialize();
    }
    // Null while no form is open, which is how the tests tell that it has appeared or been taken
    // away.
    ConsentForm* Form() { return ads->Consent().form(); }
    // Looks for the button on both pages and presses the first one that is active in the
    // hierarchy, so a button on the hidden page is passed over. A fatal failure in here ends only
    // this helper; the calling test carries on.
    void Press(const char* button) {
        ConsentForm* form = Form();
        ASSERT_NE(form, nullptr);
        for (const char* page : {"ConsentCard/ChoicePage/", "ConsentCard/ManagePage/"})
            if (Transform* t = form->transform->Find(std::string(page) + button))
                if (t->gameObject->activeInHierarchy())
                    return t->gameObject->GetComponent<Button>()->onClick.Invoke();
        FAIL() << "no active " << button;
    }
    // Keeps a choice never written apart from a stored 0, which a plain read with a default would
    // blur.
    static std::optional<int> Personalised() {
        if (!Prefs::HasKey(AdmobConsentController::personalizedKey)) return std::nullopt;
        return Prefs::GetInt(AdmobConsentController::personalizedKey);
    }
};

TEST_F(ConsentFlow, AFirstStartShowsTheFormFrozenAndStartsAdsWithItsAnswer) {
    Time::timeScale = 0.5f;
    StartRequired();
    ASSERT_TRUE(Settle([&] { return Form() != nullptr; }));
    EXPECT_EQ(Time::timeScale, 0.0f) << "the form took focus and froze the game";
    // Twenty seconds stay short of the form's time-out at about thirty, so ads that start here
    // could not be explained by it.
    Frames(60 * 20);
    EXPECT_FALSE(ads->networksStarted) << "ads wait for the answer";
    Press(ConsentForm::acceptButtonName);
    ASSERT_TRUE(Settle([&] { return ads->networksStarted; }));
    EXPECT_EQ(Time::timeScale, 0.5f) << "the saved scale, not 1";
    EXPECT_EQ(Prefs::GetString(ConsentService::purposesKey), ConsentService::allPurposes);
    EXPECT_EQ(Prefs::GetInt(ConsentService::gdprAppliesKey), 1);
    EXPECT_EQ(Personalised(), 1);
    EXPECT_TRUE(AdmobConsentController::isEurArea());
    EXPECT_TRUE(AdmobConsentController::consentGathered());
}

TEST_F(ConsentFlow, RefusingPersonalisedAdsInTheManagePageMakesEveryRequestNpa) {
    StartRequired();
    ASSERT_TRUE(Settle([&] { return Form() != nullptr; }));
    Press(ConsentForm::manageButtonName);
    // The toggle begins off, so saving without touching it is already a refusal.
    ASSERT_FALSE(Form()->personalisedToggle->isOn());
    Press(ConsentForm::saveButtonName);
    ASSERT_TRUE(Settle([&] { return ads->networksStarted; }));
    EXPECT_EQ(Personalised(), 0);
    ASSERT_TRUE(Settle([&] { return ads->Mediation().initialized; }));
    // One second covers the ad network's start, 0.5 s after the mediation network, yet stays short
    // of the mediation network's first rewarded load at 5 s.
    ads->Scheduler().TickScheduledCalls(0.0f, 1.0f);
    ASSERT_TRUE(Settle([&] { return ads->AdNetwork().initialized; }));
    EXPECT_TRUE(ads->Mediation().service().doNotSell);
    EXPECT_FALSE(ads->Mediation().service().hasUserConsent);
    for (const auto& r : ads->AdNetwork().service().requests())
        EXPECT_EQ(r.request.extras.at("npa"), "1");
}

struct ErrorCase {
    const char* name;
    bool required;
    const char* updateError;
    const char* formError;
    // Written before the flow starts, as if left by an earlier session. When the update fails,
    // this is what decides whether the GDPR counts as applying.
    std::optional<int> storedGdprApplies;
    std::optional<int> personalised;  // afterwards; nothing: never written (reads as 1)
    const char* report;
};

class ConsentErrors : public ConsentFlow, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ConsentErrors, AnErrorWhereTheGdprAppliesLeavesAdsUnpersonalised) {
    const ErrorCase& c = GetParam();
    if (c.storedGdprApplies) Prefs::SetInt(ConsentService::gdprAppliesKey, *c.storedGdprApplies);
    Prefs::SetInt("UseLogs", 1);
    LogCapture log;
    StartRequired([&](ConsentSettings& s) {
        s.required = c.required;
        s.updateError = c.updateError;
        s.formError = c.formError;
    });
    ASSERT_TRUE(Settle([&] { return ads->networksStarted; }));
    // Compares two optionals, so a row that expects nothing fails if the flow writes any value,
    // even a 1.
    EXPECT_EQ(Personalised(), c.personalised);
    EXPECT_TRUE(AdmobConsentController::consentGathered()) << "every outcome marks the flow";
    EXPECT_EQ(log.Count(std::string("[Consent] ") + c.report), 1);
}

// The three failed updates show the rule: a stored 1 leads to a written 0, while a stored 0 or no
// stored value leaves the choice unwritten. A form that fails where one is required also writes 0,
// with no stored value needed.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ConsentErrors,
    ::testing::Values(ErrorCase{"FormFailsInTheEea", true, "", "no form", std::nullopt, 0,
                                "Consent ShowError : no form"},
                      ErrorCase{"UpdateFailsWhereTheGdprApplied", true, "offline", "", 1, 0,
                                "Consent UpdateError : offline"},
                      ErrorCase{"UpdateFailsOutsideTheEea", false, "offline", "", 0, std::nullopt,
                                "Consent UpdateError : offline"},
                      ErrorCase{"UpdateFailsNeverAsked", false, "offline", "", std::nullopt,
                                std::nullopt, "Consent UpdateError : offline"},
                      ErrorCase{"OutsideTheEeaNoForm", false, "", "", std::nullopt, std::nullopt,
                                "Consent CanRequestAds"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsentFlow, AnUnansweredFormTimesOutOnRealTimeAndGivesBackTheSavedScale) {
    Time::timeScale = 0.3f;
    StartRequired();
    ASSERT_TRUE(Settle([&] { return Form() != nullptr; }));
    ASSERT_EQ(Time::timeScale, 0.0f);
    // 29 s leave the form open; the 70 frames further down bring the total to 1810, about 30.2 s,
    // and past the time-out. The time scale is 0 throughout, so a time-out counted in scaled time
    // would never come.
    Frames(60 * 29);
    EXPECT_NE(Form(), nullptr);
    EXPECT_FALSE(ads->networksStarted);
    Frames(70);
    ASSERT_TRUE(Settle([&] { return ads->networksStarted; }));
    EXPECT_EQ(Form(), nullptr) << "the form is taken away";
    EXPECT_EQ(Time::timeScale, 0.3f);
    EXPECT_EQ(Personalised(), 0) << "no answer where a form was needed";
}

TEST_F(ConsentFlow, TheConsentReportAndItsWritesWaitForTheMainThreadQueue) {
    MakeManager();
    ads->Initialize();
    ASSERT_TRUE(Settle([&] { return ads->consentFinished; }));
    // The first flow has already left its mark. Removing it makes consentGathered() false again,
    // so that only the second flow can turn it true.
    Prefs::DeleteKey(AdmobConsentController::initializeAdsKey);
    // A second flow on a fresh controller: its answer sits in the queue until a drain.
    AdmobConsentController controller(*ads, ads->Consent(), "");
    bool reported = false;
    controller.GatherConsent(false, false, [&](const std::string&) { reported = true; });
    // Leaves time for an answer to arrive while no frame runs and nothing drains the queue. A
    // report or a pref written outside the queue would be caught by the two checks below.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(reported);
    EXPECT_FALSE(AdmobConsentController::consentGathered());
    // Settle runs frames, and these drain the queue. It also keeps the local controller and flag
    // in scope until the report has arrived.
    ASSERT_TRUE(Settle([&] { return reported; }));
    EXPECT_TRUE(AdmobConsentController::consentGathered());
}

TEST_F(ConsentFlow, ThePrivacyOptionsButtonOpensOneFormAndPassesTheNewChoiceOn) {
    StartRequired();
    ASSERT_TRUE(Settle([&] { return Form() != nullptr; }));
    Press(ConsentForm::acceptButtonName);
    // Waits for the mediation network too, so that its do-not-sell flag reflects the accepted
    // choice before the second form reverses it.
    ASSERT_TRUE(Settle([&] { return ads->networksStarted && ads->Mediation().initialized; }));
    ASSERT_FALSE(ads->Mediation().service().doNotSell);

    Ui::Widget canvas = Ui::Canvas("Settings");
    QVConsentSettings* settings = QVConsentSettings::Build(canvas);
    Frames(1);
    ASSERT_TRUE(settings->SettingsBtn->activeSelf()) << "privacy options are required here";
    // Earlier toasts may already be in the log, so the count is compared with this starting size.
    const size_t toasts = MobileBridge::ToastLog().size();
    settings->OpenSettings();
    // Comes while the first press is still loading its form. Just one more toast shows that a busy
    // button ignores it.
    settings->OpenSettings();
    EXPECT_EQ(MobileBridge::ToastLog().size(), toasts + 1);
    EXPECT_EQ(MobileBridge::ToastLog().back(), "Loading Consent!");
    ASSERT_TRUE(Settle([&] { return Form() != nullptr; }));
    Press(ConsentForm::saveButtonName);  // the toggle left off
    // The new choice is checked only once the button is no longer busy, as the form's answer takes
    // some frames to come through.
    ASSERT_TRUE(Settle([&] { return !settings->busy; }));
    EXPECT_EQ(Personalised(), 0);
    EXPECT_TRUE(ads->Mediation().service().doNotSell);
    EXPECT_EQ(ads->AnalyticsClient().ConsentFor(ConsentKind::AdPersonalization), false);
}

TEST_F(ConsentFlow, ThePrivacyOptionsButtonHidesWherePrivacyOptionsAreNotRequired) {
    // The plain manager requires no consent form, and the privacy options are then not required
    // either. The button is still built, so the check is that it is inactive, not that it is
    // absent.
    MakeManager();
    ads->Initialize();
    ASSERT_TRUE(Settle([&] { return ads->consentFinished; }));
    Ui::Widget canvas = Ui::Canvas("Settings");
    QVConsentSettings* settings = QVConsentSettings::Build(canvas);
    Frames(1);
    EXPECT_FALSE(settings->SettingsBtn->activeSelf());
}

}  // namespace
