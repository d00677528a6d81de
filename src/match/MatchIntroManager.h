// The timed camera sequences around the play: the fly-over that opens a new match (with its
// card and the first innings' commentary), a dismissed batsman's walk off and the next
// batsman's walk in. The controller calls UpdateIntro every frame while it waits on one of them
// and is told once when each ends. The sequences run on real time, so neither a slowed nor a
// stopped game can hold them.
#pragma once

#include "platform/core/Object.h"
#include "state/Singleton.h"

class Animation;
class Camera;
class GameObject;

namespace IntroState {
inline constexpr int idle = -1;
inline constexpr int newMatch = 0;
inline constexpr int batsmanExit = 4;
inline constexpr int batsmanEntry = 5;
}  // namespace IntroState

class MatchIntroManager : public Singleton<MatchIntroManager> {
public:
    static constexpr float newMatchSeconds = 8.0f;
    static constexpr float cardDelay = 1.0f;        // the card after the fly-over starts
    static constexpr float commentaryDelay = 1.5f;  // the commentary after the card
    static constexpr float exitSeconds = 4.25f;
    static constexpr float entrySeconds = 2.5f;
    static constexpr float entryPushSpeed = 0.9f * 1.7f;  // the camera's slow push at the batsman

    int state = IntroState::idle;
    Ref<Animation> camAnimation;  // the fly-over rig
    Ref<Camera> introCamera;
    float startTime = 0.0f;  // real seconds
    float duration = 3.0f;
    Ref<GameObject> Striker;  // the batsman of the entry walk

    void StartNewMatchIntro();
    void ShowNewMatchPanel();
    void EndNewMatchPanel();
    void UpdateIntro();
    void InitBatsmanExit();
    void InitBatsmanEntry();
    void StartIntroCompleted();
    void BatsmanExitStopped();
    void BatsmanEntryStopped();

private:
    void Begin(int newState, float seconds);
    // The engine's batsman at the walking spot, turned to `yaw` (other angles kept), playing
    // `clip` from `from` seconds, with the intro camera riding on him.
    void StageWalk(const char* clip, float from, float yaw, Vector3 cameraPosition,
                   Vector3 cameraEuler);
};
