// Pictures of the edge-detection strip, made from numbers: the sound trace that slides past
// while the ball nears the bat, the spike of the bat's touch, and the two verdict badges.
#pragma once

#include <memory>

class Texture2D;

class EdgeTextures {
public:
    // A long, quiet trace with small crowd noise (wide: it slides through the strip's window).
    static std::shared_ptr<Texture2D> Wave();
    // The trace with a tall spike in the middle: what a touch of the bat sounds like.
    static std::shared_ptr<Texture2D> Impact();
    // The verdict badge: "EDGE" on red when the bat was touched, "NO EDGE" on green when not.
    static std::shared_ptr<Texture2D> Verdict(bool edged);
};
