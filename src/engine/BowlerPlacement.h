// Where the bowler, the release point, the ball, the bowler-end fielder and the non-striker
// stand for each side, arm and bowler type, and the user's switch between over and round the
// wicket before the delivery (arrow keys or the field set-up panel's side button).
#pragma once

#include <string>

#include "platform/core/Routine.h"

class GameEngine;

// Set up afresh for each delivery by BowlNextBall.
struct PlacementRecord {
    bool sideChangeAllowed = false;  // the window after the zoom, before the run-up

    bool operator==(const PlacementRecord&) const = default;
};

class BowlerPlacement {
public:
    explicit BowlerPlacement(GameEngine& engine) : engine(engine) {}

    void PlaceBowlerForSide();
    void ActivateBowlerSideChangeViaUI();
    void RestartBowlerSide(const std::string& side);
    void BlockBowlerSideChange() { record.sideChangeAllowed = false; }
    // The arrow keys, read each frame: a switch starts the side change.
    void ReadSideKeys();

    PlacementRecord record;

    static constexpr float fadeInOutTime = 0.2f;

private:
    // The side the bowler would switch to from `from` ("left", "right" or "key"); "" for none.
    std::string SideChangeTarget(const std::string& from) const;
    static Routine BowlerSideChange(GameEngine& engine, std::string target);

    GameEngine& engine;
};
