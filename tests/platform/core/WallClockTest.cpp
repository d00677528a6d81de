// The wall clock: pinned by a test it keeps its local offset, moves on with each frame's real
// seconds (not the scaled ones) and goes back to the system clock with the runtime's reset;
// the preference store's dated name for a broken store reads the same clock.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "support/RuntimeTest.h"

namespace {

using namespace std::chrono;

class WallClockTest : public RuntimeTest {};

TEST_F(WallClockTest, APinnedClockKeepsItsOffsetAndMovesOnWithRealFrameTime) {
    const Time::UtcTime start = sys_days{2026y / March / 14} + 23h + 59min + 59s;
    Time::SetWallClock(start, -5h);
    EXPECT_EQ(Time::UtcNow(), start);
    EXPECT_EQ(Time::UtcOffset(), -5h);
    EXPECT_EQ(floor<days>(Time::LocalNow()), local_days{2026y / March / 14});
    EXPECT_EQ(floor<seconds>(Time::LocalNow()).time_since_epoch() % days{1}, 18h + 59min + 59s);

    Time::timeScale = 0.0f;  // a frozen game still lives in real time
    Frames(60);
    EXPECT_EQ(floor<milliseconds>(Time::UtcNow() - start), 1000ms);
    EXPECT_EQ(floor<days>(Time::UtcNow()), sys_days{2026y / March / 15});
}

TEST_F(WallClockTest, TheRuntimeResetGoesBackToTheSystemClock) {
    Time::SetWallClock(sys_days{2001y / January / 1}, 3h);
    Runtime::Get().Reset();
    const auto drift = Time::UtcNow() - system_clock::now();
    EXPECT_LT(duration_cast<seconds>(drift < drift.zero() ? -drift : drift), 5s);
}

TEST_F(WallClockTest, ABrokenStoreIsKeptUnderTheLocalDateAndTime) {
    TempDataDir dir;
    Prefs::Close();
    {
        std::ofstream broken(dir.path + "/prefs.db", std::ios::binary);
        broken << std::string(4096, '\x5a');
    }
    Time::SetWallClock(sys_days{2026y / January / 31} + 9h + 25min + 1s, 5h);
    Prefs::GetInt("anything");
    EXPECT_TRUE(std::filesystem::exists(dir.path + "/prefs.db.broken-20260131-142501"));
    Prefs::TakeStoreReset();
}

}  // namespace
