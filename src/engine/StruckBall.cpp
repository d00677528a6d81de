// The struck ball: the boundary ball routine the match controller starts after a boundary.
#include "engine/StruckBall.h"

Routine StruckBall::UpdateBoundaryBall() {
    co_return;
}
