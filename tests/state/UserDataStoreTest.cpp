// The wallet (stored value wins, clamp at 0, both copies written, tampered balances) and the
// "Settings" text (both forms, defaults, bad texts, any process locale).
#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <locale>
#include <string>

#include "PrefsSandbox.h"
#include "platform/app/QualitySettings.h"
#include "platform/core/Debug.h"
#include "platform/core/Prefs.h"
#include "platform/core/ProtectedPrefs.h"
#include "state/GameState.h"
#include "state/UserDataStore.h"
#include "support/StoreWriteLock.h"

namespace {

// Every case starts from the game state's defaults and leaves them behind.
class UserDataStoreTest : public PrefsSandbox {
protected:
    void SetUp() override {
        PrefsSandbox::SetUp();
        GameState::Reset();
    }
    void TearDown() override {
        GameState::Reset();
        PrefsSandbox::TearDown();
    }

    // Tests use this to move the fields away from the values they expect, so that a load which
    // leaves a field alone is noticed.
    static void SetSettingsFields(int music, int sound, float musicVol, float soundVol, int quality,
                                  int commentary, int language) {
        GameState::musicOn = music;
        GameState::soundOn = sound;
        GameState::musicVolume = musicVol;
        GameState::soundVolume = soundVol;
        GameState::graphicsQuality = quality;
        GameState::commentaryOn = commentary;
        GameState::commentaryLanguage = language;
    }

    static void ExpectSettingsFields(int music, int sound, float musicVol, float soundVol,
                                     int quality, int commentary, int language) {
        EXPECT_EQ(GameState::musicOn, music);
        EXPECT_EQ(GameState::soundOn, sound);
        EXPECT_FLOAT_EQ(GameState::musicVolume, musicVol);
        EXPECT_FLOAT_EQ(GameState::soundVolume, soundVol);
        EXPECT_EQ(GameState::graphicsQuality, quality);
        EXPECT_EQ(GameState::commentaryOn, commentary);
        EXPECT_EQ(GameState::commentaryLanguage, language);
    }
};

// --- Wallet ---

TEST_F(UserDataStoreTest, StoredBalanceWinsOverTheCopy) {
    ProtectedPrefs::SetInt("userCoins", 30);
    GameState::coins = 50;
    // The sum starts from the stored 30 and not from the copy of 50: 30 + 10 = 40, where the copy
    // would have given 60.
    UserDataStore::AddCoins(10);
    EXPECT_EQ(GameState::coins, 40);
    Reopen();  // written to disk, not only cached
    EXPECT_EQ(ProtectedPrefs::GetInt("userCoins"), 40);
}

TEST_F(UserDataStoreTest, SpendBeyondTheBalanceLeavesZero) {
    ProtectedPrefs::SetInt("userTickets", 5);
    GameState::tickets = 5;
    UserDataStore::AddTickets(-20);
    EXPECT_EQ(GameState::tickets, 0);
    // The default of -1 tells a stored zero from a missing key.
    EXPECT_EQ(ProtectedPrefs::GetInt("userTickets", -1), 0);
}

TEST_F(UserDataStoreTest, MissingBalanceIsCreatedFromTheCopy) {
    GameState::tickets = 7;
    // With nothing stored the copy is the starting point: 7 + 3 = 10, which is then written to
    // both places.
    UserDataStore::AddTickets(3);
    EXPECT_EQ(GameState::tickets, 10);
    EXPECT_EQ(ProtectedPrefs::GetInt("userTickets", -1), 10);
    EXPECT_FALSE(ProtectedPrefs::HasKey("userCoins"));  // the other balance is untouched
}

TEST_F(UserDataStoreTest, HugeRewardSaturatesInsteadOfWrapping) {
    ProtectedPrefs::SetInt("userCoins", INT_MAX - 5);
    // The plain int sum would overflow, which is undefined for signed values, so the result has to
    // be capped at INT_MAX.
    UserDataStore::AddCoins(100);
    EXPECT_EQ(GameState::coins, INT_MAX);
    // INT_MAX + INT_MIN is -1, which the lower limit turns into 0.
    UserDataStore::AddCoins(INT_MIN);
    EXPECT_EQ(GameState::coins, 0);
}

TEST_F(UserDataStoreTest, TamperedBalanceReadsAsAbsent) {
    // A value written past the protected layer fails its check: it is ignored, not trusted.
    Prefs::SetString("userCoins", "999999");
    Prefs::SetInt("userTickets", 999999);
    GameState::coins = 50;
    GameState::tickets = 2;
    LogCapture log;
    UserDataStore::AddCoins(10);
    UserDataStore::AddTickets(1);
    EXPECT_EQ(GameState::coins, 60);
    EXPECT_EQ(GameState::tickets, 3);
    EXPECT_GE(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(ProtectedPrefs::GetInt("userCoins", -1), 60);  // now sealed again
}

// A reward and what the caller set before it (a claimed flag) reach the disk in one save: a save
// the disk refuses leaves none of it there (as a kill before the save would), and the next
// save that goes through writes all of it.
TEST_F(UserDataStoreTest, ARewardIsSavedWithTheCallersFlagOrNotAtAll) {
    ProtectedPrefs::SetInt("userCoins", 10);
    ProtectedPrefs::SetInt("userTickets", 1);
    ASSERT_TRUE(Prefs::Save());
    {
        // While this lock is held the save inside AddReward is refused; the end of the block
        // releases it. The check on held() matters, because without the lock the save would go
        // through.
        StoreWriteLock otherWriter;
        ASSERT_TRUE(otherWriter.held());
        Prefs::SetInt("Claimed", 1);
        LogCapture log;
        EXPECT_FALSE(UserDataStore::AddReward(100, 2));
        EXPECT_EQ(GameState::coins, 110) << "this run goes on with the reward";
    }
    // Drops what was only in memory, so the checks below see what the disk holds: the old balances
    // and no claimed flag.
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("Claimed"));
    EXPECT_EQ(ProtectedPrefs::GetInt("userCoins"), 10);
    EXPECT_EQ(ProtectedPrefs::GetInt("userTickets"), 1);

    // The flag was lost with the reopening and has to be set again. The stored 10 outweighs the
    // copy of 110 left from the refused attempt, so the reward ends at 110 and not at 210.
    Prefs::SetInt("Claimed", 1);
    EXPECT_TRUE(UserDataStore::AddReward(100, 2));
    Reopen();
    EXPECT_EQ(Prefs::GetInt("Claimed"), 1);
    EXPECT_EQ(ProtectedPrefs::GetInt("userCoins"), 110);
    EXPECT_EQ(ProtectedPrefs::GetInt("userTickets"), 3);
}

TEST_F(UserDataStoreTest, ArcadeSixesCountLoadsTheStoredCount) {
    // Without a stored count the load sets 0 and does not keep the 9, unlike the wallet, which
    // falls back on its copy.
    GameState::arcadeSixesCount = 9;
    UserDataStore::LoadArcadeSixesCount();
    EXPECT_EQ(GameState::arcadeSixesCount, 0);
    ProtectedPrefs::SetInt("ArcadeSixes", 12);
    UserDataStore::LoadArcadeSixesCount();
    EXPECT_EQ(GameState::arcadeSixesCount, 12);
}

// --- Settings ---

TEST_F(UserDataStoreTest, SevenValueSettingsLoad) {
    // The order is music on, sound on, music volume, sound volume, graphics quality, commentary
    // on, commentary language, with a bar after each value, the last included.
    Prefs::SetString("Settings", "0|1|0.5|0.25|2|0|1|");
    UserDataStore::LoadSettings();
    ExpectSettingsFields(0, 1, 0.5f, 0.25f, 2, 0, 1);
}

TEST_F(UserDataStoreTest, SixValueSettingsLoadWithLanguageZero) {
    Prefs::SetString("Settings", "1|0|1|1|1|1|");
    // The text has no seventh value. Starting from 3 shows that the load writes 0 and does not
    // leave the old language in place.
    GameState::commentaryLanguage = 3;
    UserDataStore::LoadSettings();
    ExpectSettingsFields(1, 0, 1.0f, 1.0f, 1, 1, 0);
}

TEST_F(UserDataStoreTest, MissingSettingsGiveTheDefaultsAndStoreThem) {
    // Every field starts away from its default, so none can pass by being left alone.
    SetSettingsFields(0, 0, 0.1f, 0.2f, 3, 0, 2);
    UserDataStore::LoadSettings();
    ExpectSettingsFields(1, 1, 1.0f, 1.0f, 1, 1, 0);
    Reopen();
    EXPECT_EQ(Prefs::GetString("Settings"), "1|1|1|1|1|1|0|");
}

// The loaded level reaches the renderer at once, not only when the settings panel opens; a
// fresh install draws at Medium.
TEST_F(UserDataStoreTest, LoadedGraphicsLevelReachesTheRenderer) {
    // A stored text and the level it must lead to. Level 9 is beyond the top and comes out as 3,
    // without upsetting the other settings.
    struct Case {
        const char* stored;  // null: no settings yet
        int level;
    };
    for (const Case& c :
         {Case{"1|1|1|1|0|1|0|", 0}, Case{"1|1|1|1|3|1|0|", 3}, Case{"1|1|1|1|9|1|0|", 3},
          Case{nullptr, QualitySettings::freshInstallLevel}}) {
        SCOPED_TRACE(c.stored ? c.stored : "fresh");
        if (c.stored)
            Prefs::SetString("Settings", c.stored);
        else
            Prefs::DeleteKey("Settings");
        // Starts the renderer on a level other than the expected one, so a load that never reaches
        // it fails: 0 when 1 is expected, otherwise 1.
        QualitySettings::SetQualityLevel(c.level == 1 ? 0 : 1);
        UserDataStore::LoadSettings();
        EXPECT_EQ(GameState::graphicsQuality, c.level);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.level);
    }
}

class BadSettingsTest : public UserDataStoreTest,
                        public testing::WithParamInterface<const char*> {};

TEST_P(BadSettingsTest, FallBackToTheDefaultsWithAWarning) {
    Prefs::SetString("Settings", GetParam());
    SetSettingsFields(0, 0, 0.1f, 0.2f, 3, 0, 2);
    LogCapture log;
    UserDataStore::LoadSettings();
    ExpectSettingsFields(1, 1, 1.0f, 1.0f, 1, 1, 0);
    // One warning for the whole text, however many values in it are bad.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(Prefs::GetString("Settings"), "1|1|1|1|1|1|0|");  // repaired
}

// In order: empty text, too few values, a letter for a number, a decimal comma, "nan" (which C
// number parsing accepts, but which is no volume), a word for the language, and a fraction where a
// whole level is needed. One bad value discards the whole text, so the good values beside it are
// not kept.
INSTANTIATE_TEST_SUITE_P(Cases, BadSettingsTest,
                         testing::Values("", "1|1|", "1|x|1|1|1|1|0|", "1|1|0,5|1|1|1|0|",
                                         "1|1|nan|1|1|1|0|", "1|1|1|1|1|1|en|",
                                         "1|1|1|1|2.5|1|0|"));

// A locale whose decimal point is ",": the settings text must not follow it.
struct CommaDecimal : std::numpunct<char> {
    // Only the decimal point changes; the rest of the locale stays the classic one.
    char do_decimal_point() const override { return ','; }
};

class SettingsLocaleTest : public UserDataStoreTest {
protected:
    void SetUp() override {
        UserDataStoreTest::SetUp();
        // The locale takes ownership of the facet, so there is no delete. A locale built this way
        // has no name, and making it global leaves the C locale alone, so the value read on the
        // next line is still the one from before the test.
        previousGlobal = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
        // Kept as a std::string because a later setlocale call may overwrite the text behind the
        // returned pointer.
        previousC = std::setlocale(LC_NUMERIC, nullptr);
    }
    void TearDown() override {
        // Runs after a skipped test too, so a half-finished change of locale is undone before the
        // next test.
        std::setlocale(LC_NUMERIC, previousC.c_str());
        std::locale::global(previousGlobal);
        UserDataStoreTest::TearDown();
    }

    void ExpectRoundTrip() {
        // Volumes of 0.5 and 0.25 are exact in binary and need a decimal point, so a writer that
        // followed the locale would give "0,5" and fail the text comparison.
        SetSettingsFields(0, 1, 0.5f, 0.25f, 2, 0, 1);
        UserDataStore::SaveSettings();
        EXPECT_EQ(Prefs::GetString("Settings"), "0|1|0.5|0.25|2|0|1|");
        // Each field is changed between saving and loading, so the final check can pass only
        // through the stored text.
        SetSettingsFields(1, 0, 1.0f, 1.0f, 0, 1, 0);
        UserDataStore::LoadSettings();
        ExpectSettingsFields(0, 1, 0.5f, 0.25f, 2, 0, 1);
    }

    std::locale previousGlobal;
    std::string previousC;
};

TEST_F(SettingsLocaleTest, RoundTripUnderCommaGlobalLocale) {
    // Covers code that formats through C++ streams; the C locale is untouched here, and the German
    // case changes that as well.
    ExpectRoundTrip();
}

TEST_F(SettingsLocaleTest, RoundTripUnderGermanLocale) {
    try {
        // The constructor throws std::runtime_error when the system does not know the name, which
        // makes this a skip and not a failure.
        std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    }
    // The C locale is set and checked on its own, since functions such as strtod and printf take
    // their decimal point from it and not from the C++ global locale.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "C locale de_DE.UTF-8 missing";
    ExpectRoundTrip();
}

}  // namespace
