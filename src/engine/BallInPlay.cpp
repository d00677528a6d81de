// The steps of a ball in play that the delivery, shot, fielding, running, umpiring, replay,
// review and kit areas provide. Until an area is built its steps leave the ball as it stands,
// so the ball cycle can already run from the reset to the zoom behind the bowler.
#include "engine/GameEngine.h"

void GameEngine::StartBowling() {}

void GameEngine::PlayBatsmanGetReady() {}

void GameEngine::PlayBowlerRunUp() {}

void GameEngine::AnimateBowlingMarker() {}

void GameEngine::HandleUserBowlingAim() {}

void GameEngine::TimeDeliveryStride() {}

void GameEngine::ReleaseTheBall() {}

void GameEngine::ZoomCameraToPitch() {}

void GameEngine::FreezeTheBowlingSpot() {}

void GameEngine::SelectShot() {}

void GameEngine::ShotSelected(bool /*lofted*/, int /*direction*/) {}

void GameEngine::MoveLeftSide(bool /*held*/) {}

void GameEngine::MoveRightSide(bool /*held*/) {}

void GameEngine::touchCancelRun() {}

void GameEngine::CollectInnerRingFielders() {}

void GameEngine::ResolveCatchOrStumping() {}

void GameEngine::BowlingBallMovement() {}

void GameEngine::FindBatsmanCanMakeShot() {}

void GameEngine::PlayShot() {}

void GameEngine::RunBetweenWickets() {}

void GameEngine::ActivateBowler() {}

void GameEngine::UpdateMainCameraAfterShot() {}

void GameEngine::ScanForBoundaryOrSix() {}

void GameEngine::UpdateWicketKeeper() {}

void GameEngine::MoveStruckBall() {}

void GameEngine::UpdateFielders() {}

void GameEngine::LookForRunByComputerBatsman() {}

void GameEngine::MoveThrownBall() {}

void GameEngine::RotateUltraMotionCameraBatsmanCelebration() {}

void GameEngine::UpdateReplayCamera() {}

void GameEngine::StepEdgeCutscene() {}

void GameEngine::ShowFielder10(bool /*show*/, bool /*withBall*/) {}

void GameEngine::ApplyTeamJerseys() {}

void GameEngine::GenerateJerseyTextures() {}

void GameEngine::UpdateTeamUniform() {}

void GameEngine::UpdateBowlerHair() {}

void GameEngine::UpdateBowlingSideJersey() {}

void GameEngine::ShowReplay() {}

void GameEngine::HideReplay() {}

void GameEngine::SkipReplay() {}

void GameEngine::SkipStumpingReplay() {}

void GameEngine::SkipThirdUmpireRunoutReplay() {}

Routine GameEngine::UpdateBoundaryBall() {
    co_return;
}

void GameEngine::showUmpireAfterDrs() {}

void GameEngine::ProcessOnImpact() {}

void GameEngine::SetDRSTrailRenderer() {}

void GameEngine::BatsmanCelebration(const std::string& /*kind*/) {}

void GameEngine::DestroyCelebrationBatsman() {}

void GameEngine::PlayMilestoneCelebration() {}
