// The computer's choice of field when the user bats: it counts the sectors into which the user's
// batsmen hit their scoring shots and picks a field whose deep fielders cover the most-hit ones,
// among the closed fields in the power play (and the test match), the open ones after it.
// The planner's on/off switch is the component's own enabled flag: choosing and recording run
// only while it is enabled.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "state/Singleton.h"

class AIFieldSetupController : public Singleton<AIFieldSetupController> {
public:
    std::array<int, 12> strikerHittingDirection{};  // scoring hits per 30-degree sector
    std::array<int, 5> priorityList{};
    std::vector<int> checkFieldList;  // candidate pattern indices
    std::array<int, 12> sortedCounts{};
    std::array<int, 5> topCounts{};
    bool needFieldingChange = false;
    int previousFieldSet = 0;
    int currentFieldSet = 0;
    int prioritiesUsed = 0;
    float lastHittedAngle = 0.0f;  // heading of the last struck ball, written by the engine
    int ballsSinceFieldCheck = 0;
    // Pattern i is field i + 1; character s is "1" where the field has a deep fielder in sector s.
    static const std::array<std::string, 25> fieldPatterns;

    // The field (1 .. 25) for the next ball; the previous one when no change is needed.
    int GetAIFieldingIndex();
    // One more scoring hit in the sector of `lastHittedAngle`.
    void SaveStrikerHittingDirections();
    // A resumed match carries on with its saved field.
    void SetSavedField();
    // Whether a ball struck this way goes towards a deep fielder of the field in force.
    bool IsLongFielderInAngle(float angle) const;
    // The sector (0 .. 11) of a heading in degrees, taken as a turn in [0, 360).
    static int SectorOf(float angle);

private:
    void RankHittingSectors();
    void FilterBySector(int sector);
};
