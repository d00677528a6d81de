// A component that plays clips: one main clip (Play/Stop/Pause, `time`, loop) and any number of
// overlapping one-shots. Playback runs on real time (time scale does not slow it) and stops
// while AudioListener::pause is set. Field changes (volume, mute, loop) reach playing voices at
// the next render phase.
#pragma once

#include <memory>

#include "platform/core/Component.h"

class AudioClip;

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;  // 0..1
    bool mute = false;
    bool playOnAwake = true;  // plays `clip` whenever the source is enabled

    // Plays `clip` from the start (resumes it when paused).
    void Play();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
    // Stops the main clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // The main clip or a one-shot is playing (a paused clip is not).
    bool isPlaying() const;
    // Position of the main clip in seconds; setting it seeks (ignored when nothing plays).
    float time() const;
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
