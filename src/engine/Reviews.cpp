// Reviews: what the match controller asks of them before it scores a ball.
#include "engine/Reviews.h"

#include "engine/BallCycle.h"
#include "engine/DeliveryMarker.h"
#include "engine/GameEngine.h"

bool Reviews::EdgeReviewDue() const {
    return UltraEdgeCutscenePlaying && !engine.delivery.record.overStepBall &&
           !engine.cycle.lineFreeHit && (UserCanAskReview || AiCanAskReview) &&
           state.umpireAnimationPlayed;
}
