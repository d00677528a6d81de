// The app bridge stand-ins: URL filtering, language, advertising id, notification permission,
// quality level.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/app/MobileBridge.h"
#include "platform/app/QualitySettings.h"
#include "platform/app/SystemInfo.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Prefs.h"
#include "support/RuntimeTest.h"

namespace {

// An address and whether OpenURL should pass it on; one flag drives the checks on the result, the
// opener, the record and the warnings.
struct UrlCase {
    const char* url;
    bool accepted;
};

// RuntimeTest already supplies the gtest Test base, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class OpenUrl : public RuntimeTest, public ::testing::WithParamInterface<UrlCase> {
protected:
    void TearDown() override {
        // The opener holds a reference to a vector local to the test body. TearDown also runs
        // after a failed assertion, so the opener never outlives the test with a dangling
        // reference.
        Application::urlOpener = nullptr;
        Application::openedUrls.clear();
        RuntimeTest::TearDown();
    }
};

TEST_P(OpenUrl, OnlyWebAddressesReachTheOpener) {
    std::vector<std::string> opened;
    // Takes the place of the system's opener: it notes the address and reports success, so a false
    // result from OpenURL can only come from the filter.
    Application::urlOpener = [&](const std::string& u) {
        opened.push_back(u);
        return true;
    };
    LogCapture log;
    bool ok = Application::OpenURL(GetParam().url);
    EXPECT_EQ(ok, GetParam().accepted) << GetParam().url;
    EXPECT_EQ(opened.size(), GetParam().accepted ? 1u : 0u);
    // The application's own record must match what the opener saw: a refused address is not listed
    // as opened.
    EXPECT_EQ(Application::openedUrls.size(), opened.size());
    EXPECT_EQ(log.Count(LogLevel::Warning), GetParam().accepted ? 0 : 1);
    // One address contains a line break. Written raw into the warning, it would let an address
    // start what looks like a new log line.
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find('\n'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, OpenUrl,
    ::testing::Values(UrlCase{"https://example.com/privacy", true}, UrlCase{"http://a.b", true},
                      UrlCase{"HTTPS://EXAMPLE.COM", true}, UrlCase{"ftp://example.com", false},
                      UrlCase{"javascript:alert(1)", false}, UrlCase{"file:///etc/passwd", false},
                      UrlCase{"https://", false}, UrlCase{"https:///path", false},
                      UrlCase{"https://a b.com", false}, UrlCase{"https://a.com\n--x", false},
                      UrlCase{"", false}, UrlCase{"market://details?id=x", false}));

// A valid address can still fail in the opener; the caller then gets false and a log line. This
// test has no fixture, so it has to put the static opener and list back itself.
TEST(OpenUrlOpener, AFailingOpenerIsReported) {
    Application::urlOpener = [](const std::string&) { return false; };
    LogCapture log;
    EXPECT_FALSE(Application::OpenURL("https://example.com"));
    EXPECT_TRUE(log.Contains("could not open"));
    Application::urlOpener = nullptr;
    Application::openedUrls.clear();
}

// A locale string and the language it should give.
struct LanguageCase {
    const char* value;
    SystemLanguage language;
};

class Languages : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(Languages, ComeFromTheLocale) {
    // The cases differ only in this variable and may run in one process, so the language has to be
    // worked out on each call and not kept from the first.
    setenv("CRICKET_LANGUAGE", GetParam().value, 1);
    EXPECT_EQ(Application::systemLanguage(), GetParam().language) << GetParam().value;
    unsetenv("CRICKET_LANGUAGE");
}

// The region and encoding are ignored, so "en_GB.UTF-8" and a bare "ur" both work. "C" names no
// language and counts as English, while an unfamiliar code such as "xx_YY" gives Unknown and not
// English.
INSTANTIATE_TEST_SUITE_P(Locales, Languages,
                         ::testing::Values(LanguageCase{"en_GB.UTF-8", SystemLanguage::English},
                                           LanguageCase{"de_DE", SystemLanguage::German},
                                           LanguageCase{"ur", SystemLanguage::Urdu},
                                           LanguageCase{"hi_IN.UTF-8", SystemLanguage::Hindi},
                                           LanguageCase{"C", SystemLanguage::English},
                                           LanguageCase{"xx_YY", SystemLanguage::Unknown}));

class BridgeTest : public RuntimeTest {
protected:
    void TearDown() override {
        // The settings are static optionals; reset() returns them to "not set", so the next test
        // starts from the defaults and not from this test's answers.
        MobileBridge::notificationAnswer.reset();
        MobileBridge::systemVersionOverride.reset();
        MobileBridge::limitAdTracking.reset();
        RuntimeTest::TearDown();
    }
    // Asks for the notification permission and lets the answer arrive.
    void Ask() {
        MobileBridge::RequestNotificationPermission(
            [this](NotificationPermission p) { answers.push_back(p); });
        // The answer is not given inside the request, so without this frame the callback would not
        // have run when Ask returns.
        Frames(1);
    }
    // Built together with the fixture, so it is in place before SetUp and still there during
    // TearDown.
    TempDataDir data;
    // Collects the answers over several calls to Ask, in the order they arrive.
    std::vector<NotificationPermission> answers;
};

TEST_F(BridgeTest, AdvertisingIdIsMadeOnceAndKept) {
    std::string id = MobileBridge::advertisingId();
    // The usual text form of a UUID: 32 hex digits and four dashes. Index 14 follows groups of
    // eight and four digits with their dashes (8 + 1 + 4 + 1) and holds the version, 4 for a
    // random one.
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(id[14], '4');
    EXPECT_EQ(MobileBridge::advertisingId(), id);
    Prefs::Close();  // a new process reads it back
    EXPECT_EQ(MobileBridge::advertisingId(), id);
    // A stored value that is not an id is replaced by a new one with a single warning, and is not
    // handed to the caller.
    Prefs::SetString("AdvertisingId", "not-an-id");
    LogCapture log;
    std::string fresh = MobileBridge::advertisingId();
    EXPECT_NE(fresh, id);
    EXPECT_EQ(fresh.size(), 36u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_FALSE(MobileBridge::isLimitAdTrackingEnabled());
    // The override is an optional: unset it reads as not limited, and once set its value is what
    // the caller gets.
    MobileBridge::limitAdTracking = true;
    EXPECT_TRUE(MobileBridge::isLimitAdTrackingEnabled());
}

TEST_F(BridgeTest, NotificationAnswerArrivesOnALaterFrame) {
    EXPECT_FALSE(MobileBridge::HasNotificationPermission());
    MobileBridge::RequestNotificationPermission(
        [&](NotificationPermission p) { answers.push_back(p); });
    // Callers may rely on the request returning before the callback runs.
    EXPECT_TRUE(answers.empty());
    Frames(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], NotificationPermission::Granted);  // the default answer
    EXPECT_TRUE(MobileBridge::HasNotificationPermission());
}

// A plain Denied may be asked again, which is how the second answer can differ. After
// DeniedForGood the third call gets that answer again, although the configured reply is now
// Granted.
TEST_F(BridgeTest, DeniedForGoodIsNeverAskedAgain) {
    MobileBridge::notificationAnswer = NotificationPermission::Denied;
    Ask();
    MobileBridge::notificationAnswer = NotificationPermission::DeniedForGood;
    Ask();
    MobileBridge::notificationAnswer = NotificationPermission::Granted;
    Ask();
    EXPECT_EQ(answers, (std::vector<NotificationPermission>{
                           NotificationPermission::Denied, NotificationPermission::DeniedForGood,
                           NotificationPermission::DeniedForGood}));
    EXPECT_FALSE(MobileBridge::HasNotificationPermission());
}

// The system remembers its answer across launches: a permission granted or denied for good
// in one run is still so in the next, without asking.
TEST_F(BridgeTest, TheAnswerIsRememberedByTheNextLaunch) {
    // Plays the part of a new process: closing Prefs makes the next access read the store again,
    // and Reset clears what the runtime holds in memory. Only what was stored can survive both.
    auto relaunch = [] {
        Prefs::Close();
        Runtime::Get().Reset();
    };
    MobileBridge::notificationAnswer = NotificationPermission::Granted;
    Ask();
    relaunch();
    EXPECT_TRUE(MobileBridge::HasNotificationPermission());
    // A reply that would show up if the dialog did appear; the stored grant has to win over it.
    MobileBridge::notificationAnswer = NotificationPermission::Denied;
    Ask();  // already granted: the dialog does not come up
    EXPECT_EQ(answers.back(), NotificationPermission::Granted);

    Prefs::DeleteKey("NotificationPermission");  // as after a reinstall
    // Writes the deletion out before the relaunch, so the next launch reads a store without the
    // key.
    Prefs::Save();
    relaunch();
    EXPECT_FALSE(MobileBridge::HasNotificationPermission());
    MobileBridge::notificationAnswer = NotificationPermission::DeniedForGood;
    Ask();
    relaunch();
    // Set to the opposite of the stored answer, so the checks below prove that the store was used
    // and not this reply.
    MobileBridge::notificationAnswer = NotificationPermission::Granted;
    Ask();
    EXPECT_EQ(answers.back(), NotificationPermission::DeniedForGood);
    EXPECT_FALSE(MobileBridge::HasNotificationPermission());

    Prefs::SetString("NotificationPermission", "maybe");  // a tampered store asks again
    Prefs::Save();
    relaunch();
    // Capture begins after the relaunch, so the single warning must come from this request.
    LogCapture log;
    Ask();
    EXPECT_EQ(answers.back(), NotificationPermission::Granted);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// A value counts only if the whole string is a positive number in range; otherwise the default of
// 34 stands. "31x" therefore gives 34 and not 31, and the twenty-digit number falls back and does
// not wrap or clamp.
TEST_F(BridgeTest, SystemVersionSettingMustBeASensibleNumber) {
    struct Row {
        const char* value;
        int version;
    };
    const Row rows[] = {{"33", 33},  {"29", 29}, {"abc", 34},
                        {"0", 34},   {"-5", 34}, {"99999999999999999999", 34},
                        {"31x", 34}, {"", 34}};
    for (const Row& r : rows) {
        setenv("CRICKET_SYSTEM_VERSION", r.value, 1);
        EXPECT_EQ(MobileBridge::systemVersion(), r.version) << r.value;
    }
    unsetenv("CRICKET_SYSTEM_VERSION");
    EXPECT_EQ(MobileBridge::systemVersion(), 34);
}

TEST_F(BridgeTest, OlderSystemsGrantWithoutAsking) {
    MobileBridge::systemVersionOverride = 30;
    MobileBridge::notificationAnswer = NotificationPermission::Denied;
    // True before any request was made and although the configured answer is Denied: on an older
    // system there is nothing to ask.
    EXPECT_TRUE(MobileBridge::HasNotificationPermission());
    // Starts as Denied, so a callback that never runs fails the check below.
    NotificationPermission got = NotificationPermission::Denied;
    MobileBridge::RequestNotificationPermission([&](NotificationPermission p) { got = p; });
    Frames(1);
    EXPECT_EQ(got, NotificationPermission::Granted);
    EXPECT_EQ(MobileBridge::systemVersion(), 30);
}

TEST_F(BridgeTest, WifiToastAndQualityStandIns) {
    MobileBridge::OpenWifiSettings();
    EXPECT_EQ(MobileBridge::wifiSettingsRequests(), 1);
    MobileBridge::ShowToast("Invalid Name");
    EXPECT_EQ(MobileBridge::ToastLog(), (std::vector<std::string>{"Invalid Name"}));
    EXPECT_EQ(MobileBridge::CurrentToast()->text, "Invalid Name");
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    LogCapture log;
    // A level above the top one is clamped to 3 with a warning. Level 0 is valid and adds none,
    // which leaves a total of one.
    QualitySettings::SetQualityLevel(7);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
    QualitySettings::SetQualityLevel(0);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    Runtime::Get().Reset();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(MobileBridge::wifiSettingsRequests(), 0);
    EXPECT_GT(SystemInfo::systemMemorySize(), 0);
    setenv("CRICKET_MEMORY_MB", "2048", 1);
    EXPECT_EQ(SystemInfo::systemMemorySize(), 2048);
    // Text that is no number must still give a usable size. The exact figure is left open here; it
    // only must not be zero.
    setenv("CRICKET_MEMORY_MB", "lots", 1);
    EXPECT_NE(SystemInfo::systemMemorySize(), 0);
    unsetenv("CRICKET_MEMORY_MB");
}

TEST_F(BridgeTest, ALongToastOutlastsAShortOne) {
    MobileBridge::ShowToast("short");
    // At 60 frames a second the two checks on the long toast come at 200 and 215 frames, so its
    // time must lie between 3.33 and 3.58 s. The short one must be gone within 2.17 s.
    Frames(130);  // 2.17 s
    EXPECT_FALSE(MobileBridge::CurrentToast());
    MobileBridge::ShowToast("long", MobileBridge::longToastSeconds);
    Frames(200);  // 3.33 s
    ASSERT_TRUE(MobileBridge::CurrentToast());
    EXPECT_EQ(MobileBridge::CurrentToast()->text, "long");
    Frames(15);
    EXPECT_FALSE(MobileBridge::CurrentToast());
}

}  // namespace
