// Test fixtures shared by every test folder: a clean runtime per case, a private prefs folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/Prefs.h"
#include "platform/core/ProtectedPrefs.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

// A fresh runtime (no objects, clocks at 0), an empty build list and a seeded Random.
class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Get().Reset();
        SceneManager::ClearBuildList();
        Random::InitState(12345);
    }
    void TearDown() override {
        Runtime::Get().Reset();
        SceneManager::ClearBuildList();
    }
    static void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i)
            Runtime::Get().Frame(dt);
    }
};

// Points the preference store at a new temporary folder for the test's lifetime.
class TempDataDir {
public:
    TempDataDir() {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "cricket-test-XXXXXX").string();
        path = mkdtemp(tmpl.data());
        setenv("CRICKET_DATA_DIR", path.c_str(), 1);
        Prefs::Close();
        ProtectedPrefs::ResetKey();
    }
    ~TempDataDir() {
        Prefs::Close();
        ProtectedPrefs::ResetKey();
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
        unsetenv("CRICKET_DATA_DIR");
    }
    std::string path;
};
