// Per batting shot, where the bat should meet the ball: the optimal distance the ball has
// travelled from release and the frame of the shot's clip. Filled once by each batting engine.
#pragma once

#include <map>
#include <string>

class ShotTimingTable {
public:
    // Keys are the shot's clip name followed by "OptimalShotLength" or "OptimalShotFrame".
    // Read with at(): a shot without timings (such as leaving the ball) is the caller's error
    // and must not read as 0.
    inline static std::map<std::string, float> shotTimings;

    // Replaces the table with a fresh one (so filling twice is harmless).
    static void FillShotTimingTable();
};
