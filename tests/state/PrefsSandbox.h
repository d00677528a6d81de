// Test fixture base: points the preference store at a fresh temporary folder for each case and
// closes it afterwards, so no case sees another's values or writes outside the temp dir.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Prefs.h"
#include "platform/core/ProtectedPrefs.h"

class PrefsSandbox : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "state-prefs-XXXXXX");
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dataDir = pattern;
        if (const char* old = getenv("CRICKET_DATA_DIR")) previousDataDir = old;
        setenv("CRICKET_DATA_DIR", dataDir.c_str(), 1);
        Prefs::Close();
        ProtectedPrefs::ResetKey();
    }

    void TearDown() override {
        Prefs::Close();
        ProtectedPrefs::ResetKey();
        if (previousDataDir)
            setenv("CRICKET_DATA_DIR", previousDataDir->c_str(), 1);
        else
            unsetenv("CRICKET_DATA_DIR");
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }

    // What a new process would read: drop the cache and reopen from disk.
    static void Reopen() {
        Prefs::Close();
        ProtectedPrefs::ResetKey();
    }

    std::filesystem::path dataDir;
    std::optional<std::string> previousDataDir;
};
