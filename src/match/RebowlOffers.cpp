// Rebowl offers after a costly ball or a wicket. They need the rewarded-ad layer, which the game
// does not have yet, so no offer is ever open and these steps do nothing.
#include "match/GameCore.h"

void GameCore::SetRVStatus() {}
void GameCore::RebowlSelected() {}
void GameCore::RebowlLastBall() {}
void GameCore::DisableRVPopUp() {}
