// The ad settings' JSON text: round trip, malformed text, missing and mistyped members.
#include "services/AdsRemoteSettings.h"

#include <gtest/gtest.h>

#include "platform/core/Debug.h"

namespace {

// Writes ad settings to JSON text and reads text back, checking values, member order and what gets
// logged. The first test moves fields off their defaults, so one lost on the way breaks the
// comparison. The table then gives FromJson damaged, partial and mistyped text: unreadable text
// yields no settings and one error, while a readable object always yields settings, with defaults
// in place of what is missing or mistyped.
TEST(AdsRemoteSettings, TextCarriesEveryFieldInOrderAndReadsBackEqual) {
    AdsRemoteSettings s;
    s.UseMaxSDK = false;
    s.NextInterstitialDelay = 30;
    s.AppVersion = "2.4.1";
    s.UpdateFromUser = true;
    const std::string text = s.ToJson();
    // Position 1 is directly behind the opening brace, so this member comes first and no space
    // precedes it.
    EXPECT_EQ(text.find("\"ShowInternetPopup\""), 1u);
    EXPECT_LT(text.find("\"AppVersion\""), text.find("\"UpdateFromUser\""));
    auto back = AdsRemoteSettings::FromJson(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, s);
}

struct TextCase {
    const char* name;
    const char* text;
    bool readable;
    int delay;            // NextInterstitialDelay read
    bool useMax;          // UseMaxSDK read
    const char* version;  // AppVersion read
    int warnings;
};

class SettingsText : public ::testing::TestWithParam<TextCase> {};

TEST_P(SettingsText, ReadsWhatIsThereAndDefaultsTheRest) {
    const TextCase& c = GetParam();
    LogCapture log;
    auto s = AdsRemoteSettings::FromJson(c.text);
    ASSERT_EQ(s.has_value(), c.readable);
    // Without settings there is nothing to dereference, and the remaining columns of such a row
    // mean nothing.
    if (!c.readable) {
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        return;
    }
    EXPECT_EQ(s->NextInterstitialDelay, c.delay);
    EXPECT_EQ(s->UseMaxSDK, c.useMax);
    EXPECT_EQ(s->AppVersion, c.version);
    // One warning for each mistyped member: the row with "30", 0 and 3 has three. A negative delay
    // is raised to 0 and an unknown member skipped without any.
    EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SettingsText,
    ::testing::Values(
        TextCase{"Malformed", "{\"UseMaxSDK\": fal", false, 0, false, "", 0},
        TextCase{"NotAnObject", "[1, 2]", false, 0, false, "", 0},
        TextCase{"Empty", "", false, 0, false, "", 0},
        TextCase{"MissingMembersDefault", "{\"UseMaxSDK\": false}", true, 10, false, "1.0", 0},
        TextCase{"OnlyDelay", "{\"NextInterstitialDelay\": 30}", true, 30, true, "1.0", 0},
        TextCase{"WrongTypesKeepDefaults",
                 "{\"NextInterstitialDelay\": \"30\", \"UseMaxSDK\": 0, \"AppVersion\": 3}", true,
                 10, true, "1.0", 3},
        TextCase{"NegativeDelayIsZero", "{\"NextInterstitialDelay\": -5}", true, 0, true, "1.0", 0},
        TextCase{"UnknownMembersIgnored", "{\"Extra\": 1, \"AppVersion\": \"3.0\"}", true, 10, true,
                 "3.0", 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
