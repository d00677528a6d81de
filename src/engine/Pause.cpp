// Engine operations; bodies follow as each area is built.
#include "engine/GameEngine.h"

void GameEngine::GameIsPaused(bool /*pause*/) {}

void GameEngine::EnablePauseCountDown() {}

void GameEngine::ResumeCountdownTwo() {}

void GameEngine::ResumeCountdownOne() {}

void GameEngine::ResumeAfterPause() {}

void GameEngine::ResetResumeCountdown() {}

void GameEngine::SetComputerFieldNumber(int /*n*/) {}

void GameEngine::ResetNoBallVairables() {}

void GameEngine::ComputerCanNowBowlNoBall() {}

void GameEngine::BlockBowlerSideChange() {}
