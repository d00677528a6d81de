// Creation and persistence of the sound player, and the music and ambience switches.
#include "match/SoundController.h"

#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "state/GameState.h"

namespace {

// The menu scenes play the music; every other scene has the crowd instead.
constexpr std::string_view kHomeScene = "Home";
constexpr std::string_view kStartupScene = "Initialize";
constexpr std::string_view kMatchScene = "Game";

AudioSource* AddSource(GameObject* object, bool loop) {
    auto* source = object->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->loop = loop;
    return source;
}

std::shared_ptr<AudioClip> LoadClip(const char* path) {
    auto clip = Resources::Load<AudioClip>(path);
    if (!clip) Debug::LogWarning(std::string("SoundController: no clip at \"") + path + "\"");
    return clip;
}

void Silence(AudioSource* source) {
    if (!source) return;
    source->Stop();
    source->clip = nullptr;
}

// Gives an idle source its clip and starts it; a source that has a clip keeps playing it.
void StartIfIdle(AudioSource* source, const std::shared_ptr<AudioClip>& clip, float volume) {
    if (!source || source->clip) return;
    source->clip = clip;
    source->Play();
    source->volume = volume;
}

}  // namespace

void SoundController::Awake() {
    if (GameState::soundController && GameState::soundController != this) {
        duplicate = true;
        Object::Destroy(gameObject);
        return;
    }
    GameState::soundController = this;
    Object::DontDestroyOnLoad(gameObject);
    musicSource = AddSource(gameObject, true);
    ambienceSource = AddSource(gameObject, true);
    effectsSource = AddSource(gameObject, false);
    // Loaded here rather than at the first frame: the start-up scene's settings load asks for
    // the music before this object's first frame.
    musicClip = LoadClip(musicClipPath);
    crowdClip = LoadClip(crowdClipPath);
}

void SoundController::OnDestroy() {
    if (!duplicate && GameState::soundController == this) GameState::soundController = nullptr;
}

void SoundController::UpdateMusicToogle() {
    if (duplicate) return;
    if (GameState::musicOn == 0) {
        Silence(musicSource);
        return;
    }
    const std::string scene = SceneManager::GetActiveScene().name;
    if (scene == kHomeScene || scene == kStartupScene)
        StartIfIdle(musicSource, musicClip, GameState::musicVolume);
    else
        StartIfIdle(ambienceSource, crowdClip, GameState::soundVolume);
}

void SoundController::UpdateAmbienceToggle() {
    if (duplicate || SceneManager::GetActiveScene().name != kMatchScene) return;
    if (GameState::soundOn != 0) {
        if (!ambienceSource) return;
        // A crowd already playing goes on rather than jumping back to its start.
        if (ambienceSource->clip != crowdClip || !ambienceSource->isPlaying()) {
            ambienceSource->clip = crowdClip;
            ambienceSource->Play();
        }
        ambienceSource->volume = GameState::soundVolume;
    } else {
        Silence(effectsSource);
        Silence(ambienceSource);
    }
}

void SoundController::UpdateMusicVolume() {
    if (duplicate || !musicSource) return;
    musicSource->volume = GameState::musicVolume;
}

void SoundController::UpdateSFXVolume() {
    if (duplicate) return;
    for (AudioSource* source : {ambienceSource, effectsSource})
        if (source) source->volume = GameState::soundVolume;
}
