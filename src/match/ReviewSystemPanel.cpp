// Taking the edge review: the replay of the ball runs as the review.
#include "match/ReviewSystemPanel.h"

#include "platform/core/GameObject.h"
#include "state/GameState.h"

void ReviewSystemPanel::YesBtnClicked() {
    GameState::replayLocked = true;
    GameState::replaysEnabled = true;
}
