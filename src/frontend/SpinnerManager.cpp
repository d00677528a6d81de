// The reward wheel: free and paid spins, the spin itself and its prize.
#include "frontend/SpinnerManager.h"

#include <cmath>
#include <string>

#include "frontend/BackNavigation.h"
#include "frontend/HomePanel.h"
#include "frontend/RewardTime.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/UserDataStore.h"

namespace {

// Settles a spin before the wheel moves: SpinFree or SpinPaid takes the price, StartSpin draws the
// slice and fixes the start and end angles, SpinRoutine turns the wheel frame by frame, and
// FinishSpin pays. isSpinning is the shared lock: StartSpin sets it, both spin methods refuse
// while it is set, and FinishSpin pays only if it can clear it. Update keeps the free button and
// countdown current, but the paid button follows the balance only when RefreshPaidSpinButton is
// called.
constexpr const char* kFreeSpinAvailable = "Free Spin Available!";
constexpr auto kFreeSpinEvery = std::chrono::hours{24};

void SetInteractable(const Ref<Button>& button, bool on) {
    if (button) button->interactable = on;
}

}  // namespace

SpinnerManager* SpinnerManager::Instance() {
    return instance.get();
}

void SpinnerManager::Awake() {
    if (SpinnerManager* kept = instance.get(); kept && kept != this) {
        Object::Destroy(gameObject);
        return;
    }
    instance = this;
}

void SpinnerManager::Start() {
    if (rewards.empty()) Debug::LogWarning("Reward wheel: no slices; no spins");
    LoadNextFreeSpinTime();
    RefreshPaidSpinButton();
}

// Leaves nextFreeSpinTime unset on each early return, which the other methods read as a free spin
// being available.
void SpinnerManager::LoadNextFreeSpinTime() {
    nextFreeSpinTime.reset();
    if (!Prefs::HasKey(nextFreeSpinKey)) return;
    const std::string stored = Prefs::GetString(nextFreeSpinKey);
    const std::optional<Time::UtcTime> next = RewardTime::ReadUtcTicks(stored);
    if (!next) {
        Debug::LogWarning("Reward wheel: next free spin \"" + stored +
                          "\" cannot be read; a free spin is available");
        return;
    }
    // SpinFree never stores more than 24 hours ahead, so a longer wait means the clock moved.
    // Stored at 10:00 for 10:00 tomorrow, then set back to 08:00, the time lies 26 hours ahead and
    // is dropped.
    if (*next > Time::UtcNow() + kFreeSpinEvery) {
        Debug::LogWarning(
            "Reward wheel: next free spin lies more than a day ahead (the clock "
            "was set back?); a free spin is available");
        return;
    }
    nextFreeSpinTime = next;
}

void SpinnerManager::SaveNextFreeSpinTime() {
    if (!nextFreeSpinTime) return;
    Prefs::SetString(nextFreeSpinKey, RewardTime::UtcTicks(*nextFreeSpinTime));
    Prefs::Save();
}

void SpinnerManager::Update() {
    const Time::UtcTime now = Time::UtcNow();
    // At the stored moment itself the wait is over, as in SpinFree's test. The remainder is
    // floored to whole seconds, so the last 0.9 seconds count down as 0.
    const bool waiting = nextFreeSpinTime && now < *nextFreeSpinTime;
    SetInteractable(freeSpinButton, !waiting && !isSpinning && !rewards.empty());
    if (!freeSpinTimerText) return;
    if (rewards.empty())
        freeSpinTimerText->text = "";
    else if (waiting)
        freeSpinTimerText->text = RewardTime::Countdown(
            std::chrono::floor<std::chrono::seconds>(*nextFreeSpinTime - now));
    else
        freeSpinTimerText->text = kFreeSpinAvailable;
}

void SpinnerManager::SpinFree() {
    if (isSpinning || rewards.empty()) return;
    // Tested again here because the button's state dates from the last Update and the method is
    // public.
    if (nextFreeSpinTime && Time::UtcNow() < *nextFreeSpinTime) return;
    // The next time is saved before the wheel turns, so quitting during the spin does not bring
    // the free spin back.
    nextFreeSpinTime = Time::UtcNow() + kFreeSpinEvery;
    SaveNextFreeSpinTime();
    StartSpin();
}

void SpinnerManager::SpinPaid() {
    if (isSpinning || rewards.empty()) return;
    if (UserDataStore::Coins() < paidSpinCost) return;
    UserDataStore::AddCoins(-paidSpinCost);
    StartSpin();
}

// Must be called after the balance changes, since Update does not look at the coins.
void SpinnerManager::RefreshPaidSpinButton() {
    SetInteractable(paidSpinButton,
                    !isSpinning && !rewards.empty() && UserDataStore::Coins() >= paidSpinCost);
}

void SpinnerManager::GrantSpinReward(const SpinnerReward& reward) {
    // A negative amount in a slice pays 0 rather than taking from the wallet.
    UserDataStore::AddReward(reward.coins > 0 ? reward.coins : 0,
                             reward.tickets > 0 ? reward.tickets : 0);
    Debug::Log("Spinner Reward: +" + std::to_string(reward.coins) + " Coins, +" +
               std::to_string(reward.tickets) + " Tickets");
}

// Reads the angle from where the rotation carries the x axis: a quarter turn counter-clockwise
// gives (0, 1), hence 90. The result lies within -180..180, so full turns are lost; without a
// wheel it is 0.
float SpinnerManager::WheelAngle() const {
    const Transform* t = wheel.get();
    if (!t) return 0.0f;
    const Vector3 x = t->localRotation * Vector3::right();
    return std::atan2(x.y, x.x) * Mathf::Rad2Deg;
}

void SpinnerManager::SetWheelAngle(float degrees) {
    if (Transform* t = wheel.get()) t->localRotation = Quaternion::Euler(0, 0, degrees);
}

// Needs at least one slice, or the division below is by zero; both callers check this first.
void SpinnerManager::StartSpin() {
    isSpinning = true;
    SetInteractable(freeSpinButton, false);
    SetInteractable(paidSpinButton, false);
    const int count = static_cast<int>(rewards.size());
    const float slice = 360.0f / static_cast<float>(count);
    spin = {};
    spin.slice = Random::Range(0, count);
    // The upper bound is exclusive, giving 3 or 4 turns.
    const int turns = Random::Range(3, 5);
    // Moves the stop off the slice's middle but keeps it inside: with 8 slices of 45 degrees it is
    // at most 13.5 either way, and the edge is at 22.5.
    const float jitter = Random::Range(-0.3f * slice, 0.3f * slice);
    spin.start = WheelAngle();
    // From where the wheel rests, back to its zero first, so it stops on the slice it pays.
    const float rest = std::fmod(std::fmod(spin.start, 360.0f) + 360.0f, 360.0f);
    // The double fmod makes rest non-negative: a start of -90 gives 270. With 8 slices, slice 2, 3
    // turns and a jitter of 5, the end is -90 - (5 + 90 + 1080 + 270) = -1535, the same position
    // as -95: slice 2 brought to zero, plus the jitter. Without rest the stop would be off by the
    // start angle.
    spin.end = spin.start - (jitter + slice * static_cast<float>(spin.slice) +
                             360.0f * static_cast<float>(turns) + rest);
    spinning = StartCoroutine(SpinRoutine());
}

Routine SpinnerManager::SpinRoutine() {
    while (spin.elapsed < spinDuration) {
        spin.elapsed += Time::deltaTime;
        // The last frame usually overshoots the duration; the clamp keeps the wheel from passing
        // its end.
        const float t = spinDuration > 0 ? Mathf::Clamp01(spin.elapsed / spinDuration) : 1.0f;
        // Fast first, slow at the end: half the time covers 1 - 0.125 = 87.5% of the way.
        const float eased = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
        SetWheelAngle(spin.start + (spin.end - spin.start) * eased);
        co_await NextFrame();
    }
    // Cleared first because FinishSpin stops a coroutine that is still running, which here would
    // be its own caller.
    spinning = {};  // ends here, not stopped
    FinishSpin();
}

// Shared by the normal end, OnDisable and OnApplicationQuit. Whichever comes first pays; later
// calls return at the test.
void SpinnerManager::FinishSpin() {
    if (!isSpinning) return;
    isSpinning = false;
    if (!spinning.IsDone()) StopCoroutine(spinning);
    // A spin cut short jumps to its end angle, so the wheel still shows the paid slice.
    SetWheelAngle(spin.end);
    Debug::Log("Spinner stopped at " + std::to_string(spin.end) + " degrees (slice " +
               std::to_string(spin.slice) + ")");
    // rewards is public and may have shrunk since the draw; a slice no longer there pays nothing.
    if (spin.slice < static_cast<int>(rewards.size()))
        GrantSpinReward(rewards[static_cast<size_t>(spin.slice)]);
    RefreshPaidSpinButton();
}

void SpinnerManager::OnDisable() {
    FinishSpin();
}

void SpinnerManager::OnApplicationQuit() {
    FinishSpin();
}

void SpinnerManager::ShowPanel() {
    BackNavigation::Install(this, [this] { BackButtonClicked(); });
    // The coins may have changed on another screen since the last refresh.
    RefreshPaidSpinButton();
    if (Panel) Panel->SetActive(true);
}

void SpinnerManager::BackButtonClicked() {
    if (HomePanel* home = HomePanel::Instance()) home->ShowPanel();
    if (Panel) Panel->SetActive(false);
}
