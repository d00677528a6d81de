// The nine field fielders: given their 25 preset stands at creation, placed for the current
// field (mirrored for a left-handed striker) at each reset, the close catchers chosen and warmed
// up for each ball, and every player's position sent to the field set-up panel's preview map.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class GameEngine;
class GameObject;

// Cleared by every per-ball reset.
struct FieldState {
    std::vector<Ref<GameObject>> slipFielders;
    std::array<float, 5> slipWarmUpNumbers{};

    bool operator==(const FieldState&) const = default;
};

class FieldPlacement {
public:
    explicit FieldPlacement(GameEngine& engine) : engine(engine) {}

    // At creation: the fielders' parts and their preset stands.
    void SetUpFielders();
    void ResetFielders();
    void SelectSlipFielders();
    void PlayFielderWarmUps();
    void StartFielderIdleRoutine();
    void EnableFielders(bool enable);
    // Hides the fielders standing on the square-leg umpire; shows them all for `visible`.
    void SetFieldersVisible(bool visible);
    void UpdateFieldPreview();
    void CreepFieldersIn();
    void SetComputerFieldNumber(int n);
    // The field number the current side's choice places (0: leave the fielders where they are).
    int PlacedFieldNumber() const;
    // The field preview's keys and points, in the order they are sent.
    std::vector<std::pair<std::string, Vector3>> FieldPreviewPoints() const;
    // Heading from a towards b on the ground, in [0, 360).
    static float AngleBetweenObjects(const GameObject* a, const GameObject* b);

    FieldState state;
    // Whether each fielder has turned to the struck ball; all false at each placement.
    std::vector<bool> fielderTurnedToBall;
    int fielderCount = 9;
    bool showShadows = true;  // the bowler and keeper show on the preview map

private:
    static Routine FielderIdle(GameEngine& engine);

    GameEngine& engine;
};
