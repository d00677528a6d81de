// The game's one sound player, alive from its first scene to the end of the process: the menu
// music in the menu scenes, the crowd and theme in the match, the click and coin, the match's
// effects by key and spoken commentary by key in the chosen language. It follows the switches
// and volumes in GameState. Reached through GameState::soundController, not a scene singleton.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Subscription.h"

class AudioClip;
class AudioSource;
struct Scene;

class SoundController : public Component {
public:
    static constexpr const char* clickClipPath = "Sounds/buttonclick";
    static constexpr const char* coinClipPath = "Sounds/coin";
    static constexpr const char* crowdClipPath = "Sounds/crowd";
    static constexpr const char* musicClipPath = "Sounds/music";
    static constexpr const char* themeClipPath = "Sounds/theme";

    // Made at creation on the controller's own object, in this order; none plays on its own.
    AudioSource* musicSource = nullptr;     // looping
    AudioSource* ambienceSource = nullptr;  // looping
    AudioSource* clickSource = nullptr;
    AudioSource* coinSource = nullptr;
    AudioSource* effectsSource = nullptr;
    AudioSource* themeSource = nullptr;
    AudioSource* commentarySource = nullptr;
    std::shared_ptr<AudioClip> clickClip, coinClip, crowdClip, musicClip, themeClip;
    std::shared_ptr<AudioClip> commentaryClip;  // the last commentary clip (null: none found)

    // The first controller registers itself and survives scene loads; a later copy (a scene
    // that holds one, loaded again) destroys itself and touches nothing.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    // Every scene load: music in "Home", silence of the music elsewhere, crowd and theme in
    // "Game" with sound on.
    void ApplySceneSounds(const Scene& scene);
    // Music off: the music stops and loses its clip. Music on: the menu scenes start the menu
    // music and the others the crowd, each only when its source has no clip yet.
    void UpdateMusicToogle();
    // Only in the match scene: sound on starts the crowd, sound off silences crowd and effects.
    void UpdateAmbienceToggle();
    // The volumes apply at once: music to the music, sound to the crowd and effects.
    void UpdateMusicVolume();
    void UpdateSFXVolume();
    void PlayButtonClickSound();
    void PlayCoinSound();
    // One match effect by key ("Bat", "Boundary", "Won", ...); only with sound exactly on.
    void PlayGameAmbienceSound(const std::string& key);
    // One commentary clip by key ("four", "Wide", ...); only with commentary exactly on.
    void PlayCommentarySnd(const std::string& key);
    // Leaving a match: the effects and the crowd fall silent.
    void RemoveGameSounds();

private:
    bool duplicate = false;
    Subscription sceneLoaded;
};
