// The computer batsman's shot at the release: whether it aims at a gap (and which), whether it
// lofts, and the direction flags that the shared choice then turns into a shot.
#include "engine/ComputerBatsman.h"

#include <algorithm>

#include "engine/BallCycle.h"
#include "engine/ComputerShotRules.h"
#include "engine/DeliveryMarker.h"
#include "engine/FieldGaps.h"
#include "engine/FieldPlacement.h"
#include "engine/Fielding.h"
#include "engine/GameEngine.h"
#include "engine/ShotChoice.h"
#include "engine/ShotPlay.h"
#include "match/GameCore.h"
#include "platform/core/GameObject.h"
#include "state/GameState.h"

namespace {
// Writes all four flags, so each call replaces the earlier direction and an empty set clears it.
void SetFlags(ShotState& shot, const ShotChoice::Flags& f) {
    shot.upArrowKeyDown = f.up;
    shot.downArrowKeyDown = f.down;
    shot.leftArrowKeyDown = f.left;
    shot.rightArrowKeyDown = f.right;
}

ShotChoice::Flags FlagsOf(const ShotState& shot) {
    // The values are matched by position: up, down, left, right.
    return {shot.upArrowKeyDown, shot.downArrowKeyDown, shot.leftArrowKeyDown,
            shot.rightArrowKeyDown};
}
}  // namespace

// The choice is built in layers: a direction for the ball's line is set first, then replaced by
// the aimed gap or, outside test matches, varied at some difficulties. Lofting is decided apart
// from the direction, from the state of the match and the striker.
void ComputerBatsman::ChooseComputerShot() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    ShotState& shot = e.shot.state;
    const int mode = GameState::gameMode;
    const bool testMatch = mode == GameMode::testMatch;
    const std::string& difficulty = GameState::difficultyMode;
    const TeamRecord* team = GameCore::BattingTeam();
    const int ballsFaced = team ? team->currentMatchBalls : 0;

    record.computerAimsGap = ComputerShotRules::AimsAtGap(mode, difficulty, ballsFaced);
    SetFlags(shot, {});
    shot.powerKeyDown = false;
    if (record.computerAimsGap) {
        // The fielders have to be collected first, as the gap search reads that list.
        CollectInnerRingFielders();
        FindFieldGaps();
    }

    const PlayerRecord* striker = GameCore::BattingPlayer(GameState::StrikerIndex);
    ComputerShotRules::Pressure p;
    p.computerBatting = e.cycle.computerBatting;
    p.gameMode = mode;
    p.innings = GameState::currentInnings;
    p.requiredRunRate = GameState::requiredRunRate;
    p.matchOvers = GameState::matchOvers;
    p.powerPlay = GameState::powerPlay;
    p.difficulty = difficulty;
    p.ranking = team ? ComputerShotRules::RankingOf(team->ranking) : 0;
    p.wickets = team ? team->currentMatchWickets : 0;
    p.ballsFaced = ballsFaced;
    // Held to 0 to 10, so a stored 12.5 counts as 10. With no striker record, confidence and loft
    // fill are both 0.
    p.confidence = striker ? std::clamp(striker->ConfidenceVal, 0.0f, 10.0f) : 0.0f;
    p.loftMeterFill = striker ? striker->LoftMeterFill : 0.0f;
    p.freeHit = e.cycle.lineFreeHit;
    shot.powerKeyDown = ComputerShotRules::Attack(p);

    const float creaseX = s.ballSpotAtCreaseLine->transform->position().x;
    // This direction stands when the computer neither aims at a gap nor varies its shot.
    SetFlags(shot, ComputerShotRules::DirectionForLine(e.cycle.currentBatsmanHand, creaseX,
                                                       e.delivery.pitchDistance,
                                                       e.cycle.currentBowlerType, mode));
    if (record.computerAimsGap) {
        DetermineAIShot();
    } else if (!testMatch && ComputerShotRules::Varies(difficulty)) {
        const float c =
            ShotChoice::LineOffset(e.cycle.currentBatsmanHand, s.batsman->transform->position().x,
                                   shot.batsmanStartX, creaseX);
        // Starts from the flags just set for the line, so it has to come after them.
        SetFlags(shot, ComputerShotRules::Vary(FlagsOf(shot), c));
    }
    // The batting controls' lofted state follows the computer's choice.
    GameState::loftedShots = shot.powerKeyDown;
}

// ---- the gap ----------------------------------------------------------------------------------

void ComputerBatsman::CollectInnerRingFielders() {
    const EngineScene& s = engine.scene;
    // Rebuilt for each choice, so fielders from an earlier field do not linger. Empty slots are
    // skipped, and one exactly on the ring's radius is left out.
    state.innerRingFielders.clear();
    for (const Ref<GameObject>& f : s.fielders)
        if (f && Fielding::GroundDistance(s.groundCenterPoint, f) < FieldGaps::innerRingRadius)
            state.innerRingFielders.push_back(f);
}

// Ends by leaving the chosen heading in aimedGapAngle, which DetermineAIShot reads later in the
// same choice.
void ComputerBatsman::FindFieldGaps() {
    const EngineScene& s = engine.scene;
    state.fielderHeadings.clear();
    for (const Ref<GameObject>& f : state.innerRingFielders)
        if (f) state.fielderHeadings.push_back(FieldPlacement::AngleBetweenObjects(s.batsman, f));
    // After sorting, a heading's place no longer matches its fielder's place in innerRingFielders.
    std::sort(state.fielderHeadings.begin(), state.fielderHeadings.end());
    if (GameState::gameMode == GameMode::testMatch)
        PickRandomGap();
    else
        PickGapAngle();
}

// Builds the gap bounds from headings that must already be sorted, together with the ball's x at
// the crease. Both pickers call it first, since they choose from these bounds.
void ComputerBatsman::SortGapAngles() {
    const float creaseX = engine.scene.ballSpotAtCreaseLine->transform->position().x;
    state.gapBounds = FieldGaps::Bounds(creaseX, state.fielderHeadings);
}

void ComputerBatsman::PickGapAngle() {
    SortGapAngles();
    // The heading is turned into the striker's own frame here, with the left-hander handled once.
    aimedGapAngle = FieldGaps::InStrikerFrame(FieldGaps::PickGap(state.gapBounds),
                                              engine.cycle.currentBatsmanHand == "left");
}

void ComputerBatsman::PickRandomGap() {
    SortGapAngles();
    // Differs from PickGapAngle in that the fielders' headings go into the pick along with the
    // bounds.
    aimedGapAngle =
        FieldGaps::InStrikerFrame(FieldGaps::PickFielder(state.fielderHeadings, state.gapBounds),
                                  engine.cycle.currentBatsmanHand == "left");
}

// Needs aimedGapAngle from FindFieldGaps, so it is called only when computerAimsGap is set.
void ComputerBatsman::DetermineAIShot() {
    AIShotSelected(FieldGaps::AimDirection(aimedGapAngle));
}

// Replaces the flags set earlier for the ball's line; the power key is left as it was chosen.
void ComputerBatsman::AIShotSelected(int direction) {
    // The aimed heading is already in the striker's frame: no left-hander swap.
    SetFlags(engine.shot.state, ShotChoice::FlagsForDirection(direction, false));
}
