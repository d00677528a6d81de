// Team kits on the players: each side's kit on its figures, the bowler's hair, and the jersey
// back of the player each figure stands for.
#pragma once

#include <memory>
#include <vector>

class GameEngine;
class Renderer;
class Texture;
class Texture2D;

class TeamKits {
public:
    explicit TeamKits(GameEngine& engine) : engine(engine) {}

    // The striker's and the non-striker's jerseys (before every ball, so they follow strike).
    void ApplyTeamJerseys();
    // The jersey backs of both sides, made at the innings start.
    void GenerateJerseyTextures();
    // Each side's kit on its figures.
    void UpdateTeamUniform();
    // A hair drawn at random for the bowler (after the uniform, whose kit it replaces there).
    void UpdateBowlerHair();
    // The bowler's, keeper's and fielders' jerseys, when a bowler is chosen.
    void UpdateBowlingSideJersey();

    // Sets `property` of material `index`; a missing renderer or slot is logged and skipped, and
    // so is a null texture (its look-up logs why).
    static void SetTexture(Renderer* renderer, int index, const char* property,
                           std::shared_ptr<Texture> texture, const char* who);

private:
    GameEngine& engine;
};
