/*
 * Checks the plain key-value store, kept in the SQLite file prefs.db, and the sealed layer that
 * writes its values through that same store. Each test first makes a TempDataDir, so its files
 * start out empty and separate from those of other tests. Changes stay pending in memory until
 * Save writes them, and Close drops the open view, so a read after Close shows what reached the
 * disk. The sealed tests write raw text with Prefs and read it back with ProtectedPrefs to see
 * what is rejected. Later tests damage the store or its key file, lock it from a second
 * connection, or kill a process that is writing to it.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "support/RuntimeTest.h"

namespace {

TEST(Prefs, ValuesRoundTripThroughANewProcessView) {
    TempDataDir dir;
    Prefs::SetInt("i", -42);
    Prefs::SetFloat("f", 17.5f);
    Prefs::SetString("s", "Player | <one> & \"two\"");
    Prefs::SetString("gone", "x");
    Prefs::DeleteKey("gone");
    ASSERT_TRUE(Prefs::Save());
    // Set after the Save and then dropped by Close, so Close must not write pending changes
    // itself.
    Prefs::SetInt("unsaved", 1);
    Prefs::Close();  // what a new process sees
    EXPECT_EQ(Prefs::GetInt("i"), -42);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("f"), 17.5f);
    EXPECT_EQ(Prefs::GetString("s"), "Player | <one> & \"two\"");
    EXPECT_FALSE(Prefs::HasKey("gone"));
    EXPECT_FALSE(Prefs::HasKey("unsaved"));
    EXPECT_EQ(Prefs::GetInt("s", 9), 9);  // a string is no int
    Prefs::DeleteAll();
    Prefs::Save();
    Prefs::Close();
    EXPECT_FALSE(Prefs::HasKey("i"));
}

// KeepInMemory swaps in a separate empty store. The same key is set, and DeleteAll and Save are
// called there, so a leak to disk in either direction would show in the 1234 read at the end.
TEST(Prefs, AStoreKeptInMemoryNeitherReadsNorChangesTheOneOnDisk) {
    TempDataDir dir;
    Prefs::SetInt("userCoins", 1234);
    ASSERT_TRUE(Prefs::Save());
    Prefs::KeepInMemory();
    EXPECT_FALSE(Prefs::HasKey("userCoins")) << "starts empty";
    Prefs::SetInt("userCoins", 5);
    Prefs::DeleteAll();
    Prefs::SetInt("demo", 1);
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(Prefs::GetInt("demo"), 1);
    Prefs::KeepInMemory(false);
    EXPECT_EQ(Prefs::GetInt("userCoins"), 1234);
    EXPECT_FALSE(Prefs::HasKey("demo"));
}

// The German locale writes 0.25 as "0,25", which would break a value formatted or parsed by
// locale. Where that locale is not installed, the test falls back to "C" and still checks the
// round trip.
TEST(Prefs, FloatsAreStoredInvariantWhateverTheLocale) {
    TempDataDir dir;
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the text behind the returned pointer.
    std::string saved = old ? old : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) std::setlocale(LC_NUMERIC, "C");
    Prefs::SetFloat("f", 0.25f);
    Prefs::Save();
    Prefs::Close();
    EXPECT_FLOAT_EQ(Prefs::GetFloat("f"), 0.25f);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ProtectedPrefs, SealedValuesReadBackAndTamperedOnesReadAsAbsent) {
    TempDataDir dir;
    // A long number: a short one could turn up in the obscured text by chance (the key is new
    // for every run), which would fail the test without any fault.
    ProtectedPrefs::SetInt("userCoins", 583917264);
    ProtectedPrefs::SetString("PlayerName", "Player 12");
    ProtectedPrefs::SetFloat("vol", 0.5f);
    EXPECT_EQ(ProtectedPrefs::GetInt("userCoins"), 583917264);
    EXPECT_EQ(ProtectedPrefs::GetString("PlayerName"), "Player 12");
    EXPECT_FLOAT_EQ(ProtectedPrefs::GetFloat("vol"), 0.5f);
    EXPECT_EQ(Prefs::GetString("userCoins").find("583917264"), std::string::npos);  // obscured

    struct Tamper {
        const char* name;
        std::string stored;
    };
    std::string good = Prefs::GetString("userCoins");
    std::string flipped = good;
    // Picks whichever of two letters is not there already, so the byte differs from the good one
    // in every run.
    flipped[7] = flipped[7] == 'a' ? 'b' : 'a';
    const Tamper cases[] = {{"plain number", "99999"},
                            {"flipped byte", flipped},
                            {"truncated", good.substr(0, 10)},
                            {"copied from another key", Prefs::GetString("PlayerName")}};
    for (const auto& c : cases) {
        // Written through the plain store, which puts the text in place without sealing it.
        Prefs::SetString("userCoins", c.stored);
        LogCapture logs;
        EXPECT_EQ(ProtectedPrefs::GetInt("userCoins", -1), -1) << c.name;
        // Counted before HasKey runs, so the one warning comes from GetInt alone.
        EXPECT_EQ(logs.Count(LogLevel::Warning), 1) << c.name;
        EXPECT_FALSE(ProtectedPrefs::HasKey("userCoins")) << c.name;
    }
}

// The key is taken from the environment variable, and ResetKey makes the next access pick it up
// again. Each setenv therefore needs a ResetKey after it, and the pair at the end keeps this key
// from reaching later tests.
TEST(ProtectedPrefs, TheKeyIsASettingAndAnotherKeyRejectsTheValue) {
    TempDataDir dir;
    setenv("CRICKET_PREFS_KEY", "first-key", 1);
    ProtectedPrefs::ResetKey();
    ProtectedPrefs::SetInt("userTickets", 7);
    EXPECT_EQ(ProtectedPrefs::GetInt("userTickets"), 7);
    setenv("CRICKET_PREFS_KEY", "second-key", 1);
    ProtectedPrefs::ResetKey();
    LogCapture logs;
    EXPECT_EQ(ProtectedPrefs::GetInt("userTickets", 0), 0);
    unsetenv("CRICKET_PREFS_KEY");
    ProtectedPrefs::ResetKey();
}

TEST(ProtectedPrefs, AwkwardValuesRoundTripAndMalformedOnesReadAsAbsent) {
    TempDataDir dir;
    // The explicit length of 10 keeps the zero byte and the text after it; without it the string
    // would end after "nul". One entry looks like a sealed value itself, and the empty one must
    // read back as empty, not as "default".
    const std::string awkward[] = {"", "a:b:c", std::string("nul\0inside", 10), "pp1:i:00:00",
                                   "Ünïcødé ✓"};
    for (const auto& v : awkward) {
        ProtectedPrefs::SetString("s", v);
        EXPECT_TRUE(ProtectedPrefs::HasKey("s"));
        EXPECT_EQ(ProtectedPrefs::GetString("s", "default"), v);
    }
    ProtectedPrefs::SetString("key|with|bars", "x");
    EXPECT_EQ(ProtectedPrefs::GetString("key|with|bars"), "x");

    ProtectedPrefs::SetFloat("f", 2.5f);
    {
        LogCapture logs;
        EXPECT_EQ(ProtectedPrefs::GetInt("f", -1), -1);  // sealed as another type
        EXPECT_EQ(logs.Count(LogLevel::Warning), 1);
    }
    // These cut the colon-separated form short or vary one of its fields. The fallback of 7 tells
    // a rejected value from one parsed as zero.
    const char* malformed[] = {"pp1:",       "pp1:i",    "pp1:i:",     "pp1:i:zz:00",
                               "pp1:i:0:00", "pp1:i:00", "pp1:x:00:00"};
    for (const char* stored : malformed) {
        Prefs::SetString("m", stored);
        LogCapture logs;
        EXPECT_EQ(ProtectedPrefs::GetInt("m", 7), 7) << stored;
        EXPECT_FALSE(ProtectedPrefs::HasKey("m")) << stored;
        EXPECT_EQ(logs.Count(LogLevel::Warning), 1) << stored;
    }
}

// A process killed with SIGKILL while it writes and saves in a loop leaves a store that opens
// and holds, per key, a value that some completed Save wrote.
TEST(Prefs, SurvivesSigkillDuringSaves) {
    TempDataDir dir;
    for (int round = 0; round < 3; ++round) {
        // The child sends one byte after its fifth save, so the parent does not kill it before
        // there is something to check.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            // A SQLite connection must not be carried across fork, so the child lets go of the
            // inherited one and opens its own on the next access.
            Prefs::Close();
            for (int i = 1;; ++i) {
                for (int k = 0; k < 20; ++k)
                    Prefs::SetString("k" + std::to_string(k),
                                     "v" + std::to_string(i) + std::string(200, 'x'));
                // Saved together with the twenty keys, so it tells which save the store holds.
                Prefs::SetInt("round", i);
                // _exit leaves without running the parent's exit handlers or test teardown in the
                // child. If this happens before the fifth save, the parent's read returns 0 and
                // the assertion there fails.
                if (!Prefs::Save()) _exit(3);
                if (i == 5) (void)!write(ready[1], "r", 1);
            }
        }
        // While the parent held its own write end, the read would block forever if the child died
        // without writing.
        close(ready[1]);
        char c;
        ASSERT_EQ(read(ready[0], &c, 1), 1);
        // Waits 20, 35 and 50 ms in the three rounds, so that the kill lands at different points
        // of the loop.
        usleep(20000 + round * 15000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(ready[0]);
        Prefs::Close();
        int saved = Prefs::GetInt("round", -1);
        // Every child counts from 1 again, so this may be lower than in the round before. It is at
        // least 5 because the byte was sent after the fifth Save had succeeded.
        ASSERT_GE(saved, 5);
        for (int k = 0; k < 20; ++k) {
            std::string v = Prefs::GetString("k" + std::to_string(k));
            // Each key holds a value of one completed save: all keys agree with `round`.
            EXPECT_EQ(v, "v" + std::to_string(saved) + std::string(200, 'x'))
                << "round " << round << " key " << k;
        }
    }
}

// Another writer holds the store: Save reports the failure, keeps every pending change (none
// half-written) and writes them all once the store is free again.
TEST(Prefs, AFailedSaveKeepsItsChangesForTheNextOne) {
    TempDataDir dir;
    Prefs::SetInt("coins", 10);
    ASSERT_TRUE(Prefs::Save());
    Prefs::SetInt("coins", 20);
    Prefs::SetString("name", "Player 2");
    Prefs::DeleteKey("missing");

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir.path + "/prefs.db").c_str(), &other), SQLITE_OK);
    // Takes SQLite's write lock at once without changing anything, so the Save below finds the
    // store busy.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture logs;
        EXPECT_FALSE(Prefs::Save());
        EXPECT_GE(logs.Count(LogLevel::Error), 1);
    }
    EXPECT_EQ(Prefs::GetInt("coins"), 20);  // still pending in memory
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(Prefs::Save());
    // Drops the in-memory view, so the two reads below come from the file.
    Prefs::Close();
    EXPECT_EQ(Prefs::GetInt("coins"), 20);
    EXPECT_EQ(Prefs::GetString("name"), "Player 2");
}

}  // namespace

namespace {

std::vector<std::string> FilesStartingWith(const std::string& dir, const std::string& prefix) {
    std::vector<std::string> names;
    // rfind with start position 0 can match at the very beginning or not at all, which makes it a
    // prefix test. The directory order is unspecified, so callers must not rely on the order of
    // the names.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            names.push_back(entry.path().filename().string());
    return names;
}

}  // namespace

TEST(Prefs, AStoreThatCannotBeReadIsMovedAsideAndAFreshOneKeepsSaves) {
    TempDataDir dir;
    Prefs::Close();
    {
        std::ofstream broken(dir.path + "/prefs.db", std::ios::binary);
        broken << std::string(4096, '\x5a');
    }
    LogCapture logs;
    EXPECT_EQ(Prefs::GetInt("PlayerCountryIndex", -1), -1);
    EXPECT_EQ(logs.Count(LogLevel::Warning), 1);
    EXPECT_EQ(logs.Count(LogLevel::Error), 0);
    // Reading the flag clears it, so the second call gives false.
    EXPECT_TRUE(Prefs::TakeStoreReset());
    EXPECT_FALSE(Prefs::TakeStoreReset()) << "told once";
    const auto aside = FilesStartingWith(dir.path, "prefs.db.broken-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(std::filesystem::file_size(dir.path + "/" + aside[0]), 4096u) << "kept as it was";
    Prefs::SetInt("PlayerCountryIndex", 4);
    EXPECT_TRUE(Prefs::Save());
    Prefs::Close();
    EXPECT_EQ(Prefs::GetInt("PlayerCountryIndex", -1), 4);
    EXPECT_FALSE(Prefs::TakeStoreReset());
}

// Both cases leave sealed values that the current key cannot open. All of them are reported in a
// single warning at the first read, so the second read adds none, and new values can be sealed
// again afterwards.
TEST(ProtectedPrefs, ALostOrChangedInstallKeyResetsTheSealedValuesInOneWarning) {
    for (bool lost : {true, false}) {
        SCOPED_TRACE(lost ? "key file lost" : "key changed");
        TempDataDir dir;
        ProtectedPrefs::SetInt("userCoins", 500);
        ProtectedPrefs::SetString("PlayerName", "Ann");
        Prefs::SetInt("PrivacyPolicy", 1);
        Prefs::Save();
        Prefs::Close();
        // Forgets the key held in memory; otherwise the reads below would still succeed with it
        // and the change to the file would go unnoticed.
        ProtectedPrefs::ResetKey();
        if (lost) {
            std::filesystem::remove(dir.path + "/prefs.key");
        } else {
            std::ofstream key(dir.path + "/prefs.key", std::ios::trunc);
            key << std::string(64, 'c') << "\n";
        }
        LogCapture logs;
        EXPECT_EQ(ProtectedPrefs::GetInt("userCoins", -1), -1);
        EXPECT_EQ(ProtectedPrefs::GetString("PlayerName", "none"), "none");
        ASSERT_EQ(logs.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(logs.Contains("userCoins"));
        EXPECT_TRUE(logs.Contains("PlayerName"));
        EXPECT_EQ(Prefs::GetInt("PrivacyPolicy"), 1) << "plain values are not sealed";
        ProtectedPrefs::SetInt("userCoins", 20);
        EXPECT_EQ(ProtectedPrefs::GetInt("userCoins"), 20);
    }
}
