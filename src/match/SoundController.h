// The game's one sound player, alive from its first scene to the end of the process: the menu
// music in the menu scenes and the crowd ambience in the match, following the switches and
// volumes in GameState. Reached through GameState::soundController, not a scene singleton.
#pragma once

#include <memory>

#include "platform/core/Component.h"

class AudioClip;
class AudioSource;

class SoundController : public Component {
public:
    static constexpr const char* musicClipPath = "Sounds/music";
    static constexpr const char* crowdClipPath = "Sounds/crowd";

    // Made at creation on the controller's own object; none plays on its own.
    AudioSource* musicSource = nullptr;     // looping
    AudioSource* ambienceSource = nullptr;  // looping
    AudioSource* effectsSource = nullptr;
    std::shared_ptr<AudioClip> musicClip;
    std::shared_ptr<AudioClip> crowdClip;

    // The first controller registers itself and survives scene loads; a later copy (a scene
    // that holds one, loaded again) destroys itself and touches nothing.
    void Awake() override;
    void OnDestroy() override;

    // Music off: the music stops and loses its clip. Music on: the menu scenes start the menu
    // music and the others the crowd, each only when its source has no clip yet.
    void UpdateMusicToogle();
    // Only in the match scene: sound on starts the crowd, sound off silences crowd and effects.
    void UpdateAmbienceToggle();
    // The volumes apply at once: music to the music, sound to the crowd and effects.
    void UpdateMusicVolume();
    void UpdateSFXVolume();

private:
    bool duplicate = false;
};
