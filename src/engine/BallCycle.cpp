// Engine operations; bodies follow as each area is built.
#include "engine/GameEngine.h"

void GameEngine::BowlNextBall(const std::string& /*whoBats*/, const std::string& /*whoBowls*/) {}

void GameEngine::NewOver() {}

void GameEngine::NewInnings() {}

void GameEngine::StepBallLive() {}

void GameEngine::StepBallPlayed() {}

float GameEngine::GetBatsmanTimingZone() const {
    return 0.0f;
}

void GameEngine::ChooseComputerBowlingLine() {}

void GameEngine::SetDefaultDigitalDisplayContent() {}

void GameEngine::ApplyBowlerSideAndShotKeys() {}

Routine GameEngine::NoBallSignalRoutine::Run(NoBallSignalRoutine) {
    co_return;
}
