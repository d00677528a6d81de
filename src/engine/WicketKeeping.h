// The wicketkeeper: gathering the ball, catches behind, stumpings and their review. The steps
// are not in the game yet.
#pragma once

#include <string>

class GameEngine;

// Cleared by every per-ball reset.
struct KeeperState {
    std::string wicketKeeperStatus;
    bool keeperTakeChosen = false;
    bool keeperLineComputed = false;
    bool keeperReadyToCollect = false;
    bool edgeCatch = false;  // the edge carries to a catcher behind
    bool edgeToKeeper = false;
    bool stumpingGiven = false;

    bool operator==(const KeeperState&) const = default;
};

// Set up afresh for each delivery by BowlNextBall, kept through its replay.
struct KeeperRecord {
    int batsmanTurnedForStumping = 0;
    bool recordedStumped = false;
    bool wideSignalledBeforeStumping = false;

    bool operator==(const KeeperRecord&) const = default;
};

class WicketKeeping {
public:
    explicit WicketKeeping(GameEngine& engine) : engine(engine) {}

    void UpdateWicketKeeper() {}
    void ResolveCatchOrStumping() {}
    void EnableWicketKeeperToCollectBall() {}

    KeeperState state;
    KeeperRecord record;
    std::string keeperStumpSide;

    static constexpr float keeperReach = 1.75f;

private:
    [[maybe_unused]] GameEngine& engine;
};
