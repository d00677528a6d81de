// The reward wheel: one free spin every 24 hours and paid spins for coins. A spin turns the
// wheel three or four full turns plus the way to a randomly chosen slice, slowing with a cubic
// ease, and pays that slice; it always comes to rest showing the slice it pays. A spin cut short
// (the screen or the scene goes, the game quits) pays its slice at once, since a paid spin's
// coins are already taken. The next free spin is kept as "NextFreeSpinTime" (UTC ticks); one
// that cannot be read, or lies more than a day ahead, gives a spin now. An empty wheel offers
// no spin. One manager per scene: the first made is the instance, a later copy destroys itself.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

class Button;
class GameObject;
class Text;
class Transform;

struct SpinnerReward {
    int coins = 0;
    int tickets = 0;
};

class SpinnerManager : public Component {
public:
    static constexpr const char* nextFreeSpinKey = "NextFreeSpinTime";

    static SpinnerManager* Instance();

    std::vector<SpinnerReward> rewards;  // slice k sits at k * 360 / count degrees
    Ref<Transform> wheel;                // turned about its facing axis
    float spinDuration = 4.0f;
    int paidSpinCost = 200;
    Ref<Button> freeSpinButton, paidSpinButton;
    Ref<Text> freeSpinTimerText;
    bool isSpinning = false;
    std::optional<Time::UtcTime> nextFreeSpinTime;  // unset: a free spin is available
    Ref<GameObject> Panel;                          // the wheel's screen

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

    void SpinFree();
    void SpinPaid();
    void RefreshPaidSpinButton();
    void GrantSpinReward(const SpinnerReward& reward);

    void ShowPanel();
    void BackButtonClicked();

    // The wheel's turn about its facing axis, counter-clockwise in degrees.
    float WheelAngle() const;

private:
    struct Spin {
        int slice = 0;
        float start = 0, end = 0;
        float elapsed = 0;
    };
    void LoadNextFreeSpinTime();
    void SaveNextFreeSpinTime();
    void StartSpin();
    Routine SpinRoutine();
    void SetWheelAngle(float degrees);
    // Sets the wheel at the spin's end and pays its slice; once per spin.
    void FinishSpin();

    static inline Ref<SpinnerManager> instance;
    Spin spin;
    Coroutine spinning;
};
