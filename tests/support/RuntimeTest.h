// Test fixture shared by every test folder: a clean runtime per case (and, through
// TempDataDir, a private prefs folder).
#pragma once

#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "support/TempDataDir.h"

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
