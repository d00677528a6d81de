// Creation and persistence of the sound player, the scene sounds, the music and ambience
// switches, and the effects and commentary by key.
#include "match/SoundController.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "match/SoundTables.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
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

// A path the resources do not hold is silence: a null clip that nothing plays.
std::shared_ptr<AudioClip> LoadClip(const std::string& path) {
    auto clip = Resources::Load<AudioClip>(path);
    if (!clip) Debug::LogWarning("SoundController: no clip at \"" + path + "\"");
    return clip;
}

// Gives the source the clip and plays it from the start at the volume.
void PlayOn(AudioSource* source, const std::shared_ptr<AudioClip>& clip, float volume) {
    if (!source) return;
    source->clip = clip;
    source->volume = volume;
    if (clip) source->Play();
}

// The same for a loop, which goes on when it already plays this clip rather than jumping back to
// its start (the menu music from the start-up scene into "Home").
void KeepOrPlay(AudioSource* source, const std::shared_ptr<AudioClip>& clip, float volume) {
    if (!source) return;
    if (source->clip == clip && source->isPlaying()) {
        source->volume = volume;
        return;
    }
    PlayOn(source, clip, volume);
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
    clickSource = AddSource(gameObject, false);
    coinSource = AddSource(gameObject, false);
    effectsSource = AddSource(gameObject, false);
    themeSource = AddSource(gameObject, false);
    commentarySource = AddSource(gameObject, false);
    // Loaded here rather than at the first frame: the start-up scene's settings load asks for
    // the music before this object's first frame.
    clickClip = LoadClip(clickClipPath);
    coinClip = LoadClip(coinClipPath);
    crowdClip = LoadClip(crowdClipPath);
    musicClip = LoadClip(musicClipPath);
    themeClip = LoadClip(themeClipPath);
}

void SoundController::OnEnable() {
    if (duplicate) return;
    sceneLoaded =
        SceneManager::SubscribeSceneLoaded([this](const Scene& s) { ApplySceneSounds(s); });
}

void SoundController::OnDisable() {
    sceneLoaded.Reset();
}

void SoundController::Start() {
    if (duplicate) return;
    coinSource->clip = coinClip;
    PlayOn(themeSource, themeClip, GameState::musicVolume);
}

void SoundController::OnDestroy() {
    if (!duplicate && GameState::soundController == this) GameState::soundController = nullptr;
}

void SoundController::ApplySceneSounds(const Scene& scene) {
    if (duplicate) return;
    const bool home = scene.name == kHomeScene;
    if (home) Silence(ambienceSource);
    if (GameState::musicOn != 0 && home)
        KeepOrPlay(musicSource, musicClip, GameState::musicVolume);
    else
        Silence(musicSource);
    if (scene.name != kMatchScene) return;
    if (GameState::soundOn == 1) {
        KeepOrPlay(ambienceSource, crowdClip, GameState::soundVolume);
        PlayOn(themeSource, themeClip, GameState::soundVolume);
    } else if (GameState::soundOn == 0) {
        Silence(effectsSource);
        Silence(ambienceSource);
    }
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

void SoundController::PlayButtonClickSound() {
    if (duplicate) return;
    clickSource->clip = clickClip;
    if (GameState::soundOn != 0) {
        clickSource->volume = GameState::soundVolume;
        if (clickClip) clickSource->Play();
    } else {
        clickSource->Stop();
        ambienceSource->clip = nullptr;
    }
}

void SoundController::PlayCoinSound() {
    if (duplicate) return;
    if (GameState::soundOn == 0) {
        coinSource->Stop();
        return;
    }
    coinSource->volume = GameState::soundVolume;
    if (coinSource->clip) coinSource->Play();
}

void SoundController::PlayGameAmbienceSound(const std::string& key) {
    if (duplicate || GameState::soundOn != 1) return;
    const SoundTables::Effect* effect = SoundTables::FindEffect(key);
    if (!effect) return;
    auto clip = LoadClip(std::string(effect->path));
    if (effect->resetsMusic) musicSource->volume = GameState::musicVolume;
    if (effect->keepsClip) effectsSource->clip = clip;
    if (clip) effectsSource->PlayOneShot(clip, GameState::soundVolume);
}

void SoundController::PlayCommentarySnd(const std::string& key) {
    if (duplicate || GameState::commentaryOn != 1) return;
    const auto entry = SoundTables::FindCommentary(key, GameState::commentaryLanguage);
    if (!entry) return;
    // Clips 1 .. N-1 of the folder.
    const int number = entry->folder.empty() ? 0 : Random::Range(1, std::max(2, entry->count));
    commentaryClip = LoadClip(SoundTables::ClipPath(*entry, number));
    commentarySource->clip = commentaryClip;
    if (commentaryClip) commentarySource->PlayOneShot(commentaryClip, GameState::soundVolume);
}

void SoundController::RemoveGameSounds() {
    if (duplicate) return;
    Silence(effectsSource);
    Silence(ambienceSource);
}
