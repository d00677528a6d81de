// Engine operations; bodies follow as each area is built.
#include "engine/GameEngine.h"

void GameEngine::ZoomCameraToBowler() {}

void GameEngine::ZoomCameraToBowlerOnComplete() {}
