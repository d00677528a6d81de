// The per-ball reset: every area's per-ball state afresh, then every actor back at its stand and
// in its idle clip, the ball in the bowler's hand and the cameras behind the bowler. Also the
// show-and-hide switches that the match controller, the intro and the review views call.
#pragma once

class GameEngine;
class Renderer;

class BallReset {
public:
    explicit BallReset(GameEngine& engine) : engine(engine) {}

    void ResetGamePlay();
    void ShowBall(bool show);
    // The ball where it waits between balls, its seam as the bowler holds it.
    void ParkBall();
    void ShowBowler(bool show);
    void ShowAllPlayers();
    void EnableAllSkinRenderers(bool enable);
    void InitializeMatchIntro();
    void InitBatsmanExit();
    void IntroCompleted();
    void ShowPreviewCamera(bool show);
    void SetContactCollidersActive(bool active);
    void SetEdgeCamerasActive(bool active);

    // The mirror switch of a material ("_MirrorX") for a left-handed player.
    static void SetMirror(Renderer* renderer, int materialIndex, float mirror);

    static constexpr float mainCameraFieldOfView = 17.0f;  // behind the bowler, before the zoom
    static constexpr float mainCameraPitch = 14.0f;

private:
    void ClearAreaStates();
    void PlaceBallAndBowlerEnd();
    void PlaceStriker();
    void PlaceBowler();
    void PlaceRunner();
    void PlaceCameras();

    GameEngine& engine;
};
