// Pictures the ground is painted with, made from numbers: mown grass stripes, the pitch strip,
// advertising boards, the big screen's default picture and its third-umpire verdicts, and the
// floodlight lamps.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Math.h"

class Texture2D;

class GroundTextures {
public:
    // Two stripes (light, dark) side by side across u, with grass grain.
    static std::shared_ptr<Texture2D> GrassStripes(Color dark, Color light, uint32_t seed);
    // The strip: u across, v along; worn ends where the bowlers land and the batsmen stand.
    static std::shared_ptr<Texture2D> Pitch(Color base, uint32_t seed);
    // A sponsor board: a colour field with a bright band and a block, varied by `variant`.
    static std::shared_ptr<Texture2D> AdBoard(Color field, int variant);
    static std::shared_ptr<Texture2D> BigScreenDefault();
    // The third umpire's verdict on the big screen, in large letters on the screen's blue.
    enum class Verdict { pending, notOut, out };
    static std::shared_ptr<Texture2D> BigScreenVerdict(Verdict verdict);
    static std::shared_ptr<Texture2D> FloodlightLamps();
};
