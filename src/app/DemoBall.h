// `--demo ball`: the match scene with its engine and no match controller. Every few seconds the
// next ball is asked for with another field set, striker's hand, bowler type and side, so the
// per-ball reset, the zoom behind the bowler and the field preview can be watched.
#pragma once

class DemoBall {
public:
    // Adds the demo's scene to the build list; its name.
    static const char* Register();
};
