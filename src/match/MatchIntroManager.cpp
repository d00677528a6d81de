// Hands the intro and exit views to the engine, which owns the cameras and players.
#include "match/MatchIntroManager.h"

#include "engine/GameEngine.h"

void MatchIntroManager::StartNewMatchIntro() {
    if (auto* engine = GameEngine::Instance()) engine->InitializeMatchIntro();
}

void MatchIntroManager::InitBatsmanExit() {
    if (auto* engine = GameEngine::Instance()) {
        engine->InitBatsmanExit();
        engine->EnableFielders(true);
    }
}
