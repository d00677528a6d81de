// Team kits on the players: jersey colours and textures of both sides, the bowler's hair. Not
// in the game yet.
#pragma once

#include "platform/core/Math.h"

class GameEngine;

class TeamKits {
public:
    explicit TeamKits(GameEngine& engine) : engine(engine) {}

    void ApplyTeamJerseys() {}
    void GenerateJerseyTextures() {}
    void UpdateTeamUniform() {}
    void UpdateBowlerHair() {}
    void UpdateBowlingSideJersey() {}

    Color battingTeamJersey;
    Color bowlingTeamJersey;

private:
    [[maybe_unused]] GameEngine& engine;
};
