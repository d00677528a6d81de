// The home scene built headless for the reward screens, on a pinned wall clock (local time
// 5 h 30 min ahead of UTC) and a private data folder; Restart stands for a new process.
#pragma once

#include <gtest/gtest.h>

#include <chrono>

#include "frontend/HomePanel.h"
#include "platform/core/Application.h"
#include "platform/core/Prefs.h"
#include "platform/core/ProtectedPrefs.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/HomeScene.h"
#include "state/GameState.h"
#include "state/UserDataStore.h"
#include "support/RuntimeTest.h"

class RewardsTest : public RuntimeTest {
protected:
    static constexpr std::chrono::seconds kOffset{5 * 3600 + 30 * 60};

    void SetUp() override {
        RuntimeTest::SetUp();
        GameState::Reset();
        Application::offline = true;
        SetLocalTime(std::chrono::local_days{std::chrono::year{2026} / 3 / 14} +
                     std::chrono::hours{10});
    }
    void TearDown() override {
        Application::offline = false;
        RuntimeTest::TearDown();
        GameState::Reset();
    }

    // Pins the wall clock at this local time.
    static void SetLocalTime(std::chrono::local_seconds local) {
        Time::SetWallClock(Time::UtcTime{local.time_since_epoch() - kOffset}, kOffset);
    }
    static void LaterBy(std::chrono::seconds span) {
        Time::SetWallClock(Time::UtcNow() + span, kOffset);
    }
    static void BuildHome() {
        HomeScene::Build();
        Frames(2);
    }
    // A new process: every object gone, the store read again from disk, the clock where it was.
    static void Restart() {
        const Time::UtcTime now = Time::UtcNow();
        Runtime::Get().Reset();
        Prefs::Close();
        ProtectedPrefs::ResetKey();
        Time::SetWallClock(now, kOffset);
        BuildHome();
    }
    static void SetWallet(int coins, int tickets) {
        ProtectedPrefs::SetInt(GameState::coinsKey, coins);
        ProtectedPrefs::SetInt(GameState::ticketsKey, tickets);
        Prefs::Save();
    }
    static void Click(const Ref<Button>& button) {
        ASSERT_TRUE(button);
        if (button->IsInteractable()) button->onClick.Invoke();
    }
    static std::string LabelOf(const Ref<Button>& button) {
        Transform* label = button ? button->transform->Find("Label") : nullptr;
        return label ? label->gameObject->GetComponent<Text>()->text : "";
    }
    static HomePanel* Home() { return HomePanel::Instance(); }

    TempDataDir data;
};
