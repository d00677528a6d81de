// The offer is opened the way a match opens it: a caught-behind report arrives while the user
// may challenge the call, and the controller parks it. The strip is shown at the moment of a
// touch with its verdict faded in.
#include "app/EdgeReviewScreens.h"

#include "app/MatchInPlay.h"
#include "engine/GameEngine.h"
#include "engine/Reviews.h"
#include "match/GameCore.h"
#include "match/MatchPanels.h"
#include "match/ReviewSystemPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Tween.h"
#include "platform/ui/Image.h"
#include "state/BallResult.h"
#include "state/GameState.h"

bool EdgeReviewScreens::Exists(std::string_view name) {
    return name == "edgereview" || name == "snicko";
}

void EdgeReviewScreens::Show(GameCore& core, std::string_view name) {
    MatchInPlay::Show(core, false);
    GameEngine* engine = GameEngine::Instance();
    if (!engine || !engine->sceneReady) return;
    if (name == "edgereview") {
        Reviews& r = engine->reviews;
        r.UltraEdgeCutscenePlaying = true;
        r.UserCanAskReview = true;
        r.state.umpireAnimationPlayed = true;
        r.UmpireInitialDecision = "out";
        if (TeamRecord* mine = GameState::Team(GameState::myTeamIndex)) mine->reviewsLeft = 2;
        const int striker = GameState::StrikerIndex;
        core.UpdateCurrentBall(1, 1, 0, 0, striker, 1, WicketKind::caughtBehind,
                               GameState::CurrentBowlerIndex, 0, striker, false);
        // Held as it opens: its count-down runs on the wall clock, which a screenshot cannot.
        if (auto* panel = ReviewSystemPanel::Instance()) Tween::KillOwned(panel);
        return;
    }
    // The review replay has the score strip out of the way.
    MatchPanels::HideScoreStrip(true);
    EngineScene& s = engine->scene;
    s.SnickoMeter->SetActive(true);
    s.waveImg->SetActive(false);
    s.impactImg->SetActive(true);
    if (Image* status = s.snickoStatus) {
        status->sprite = s.snickoEdged;
        status->color = Color::white();
    }
}
