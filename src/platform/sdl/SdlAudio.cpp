// SDL_mixer playback. Mixer calls come only from the main thread (never from mixer callbacks,
// which SDL_mixer forbids), so looping a voice that began part-way is done by polling in Step.
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"

namespace {
constexpr int initialChannels = 32;

// The sound library below SDL prints its own error lines when it finds no device; the game's
// one line says it all. Its handler is set through the loaded library, so neither its headers
// nor a link to it are needed, and a system without it changes nothing.
extern "C" void QuietAlsaErrors(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsaErrors() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    if (auto* set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&QuietAlsaErrors);
    // Kept loaded: the handler must stay installed for as long as SDL may call into it.
}

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

void SdlAudio::ChunkFree::operator()(Mix_Chunk* c) const {
    Mix_FreeChunk(c);
}

SdlAudio::SdlAudio() {
    SilenceAlsaErrors();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::Log("audio: no output device; running silent");
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Debug::Log("audio: no output device; running silent");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Uint16 format = 0;
    int outChannels = 0;
    Mix_QuerySpec(&frequency, &format, &outChannels);
    bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * outChannels;
    Mix_AllocateChannels(initialChannels);
    channelOwner.assign(initialChannels, 0);
    open = true;
    stepId = Runtime::Get().AddSystem(FramePhase::Render, [this] { Step(); });
}

SdlAudio::~SdlAudio() {
    if (!open) return;
    Runtime::Get().RemoveSystem(stepId);
    Mix_HaltChannel(-1);
    voices.clear();  // the tails point into the cached chunks
    chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Decoded(const AudioVoice& voice) {
    if (!voice.clip || voice.clip->file.empty()) return nullptr;  // a made clip plays silence
    const std::string file = voice.clip->file.string();
    if (auto it = chunks.find(file); it != chunks.end()) return it->second.get();
    // The file is closed here rather than by the mixer, which leaks it when decoding fails.
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    Chunk chunk(rw ? Mix_LoadWAV_RW(rw, 0) : nullptr);
    if (rw) SDL_RWclose(rw);
    if (!chunk) Debug::LogWarning("audio: cannot decode " + file + ": " + Mix_GetError());
    return chunks.emplace(file, std::move(chunk)).first->second.get();
}

void SdlAudio::Halt(Voice& v) {
    if (v.channel < 0) return;
    Mix_HaltChannel(v.channel);
    channelOwner[static_cast<size_t>(v.channel)] = 0;
    v.channel = -1;
}

void SdlAudio::ApplyPause(const Voice& v) const {
    if (v.channel < 0) return;
    if (v.paused || listenerPaused)
        Mix_Pause(v.channel);
    else
        Mix_Resume(v.channel);
}

void SdlAudio::Play(int voiceId, Voice& v, float startSeconds) {
    Halt(v);
    v.tail.reset();
    if (!v.whole || bytesPerFrame <= 0) return;
    const Uint32 frames = v.whole->alen / static_cast<Uint32>(bytesPerFrame);
    if (frames == 0) return;
    auto start = static_cast<Uint32>(std::max(0.0, std::floor(double(startSeconds) * frequency)));
    if (v.loop) start %= frames;
    if (start >= frames) return;  // nothing of the clip is left to play
    Mix_Chunk* chunk = v.whole;
    if (start > 0) {
        Uint32 offset = start * static_cast<Uint32>(bytesPerFrame);
        v.tail.reset(Mix_QuickLoad_RAW(v.whole->abuf + offset, v.whole->alen - offset));
        if (v.tail) chunk = v.tail.get();
    }
    const int loops = v.loop && !v.tail ? -1 : 0;
    int channel = Mix_PlayChannel(-1, chunk, loops);
    if (channel < 0) {  // every channel busy: double them
        int now = Mix_AllocateChannels(-1);
        Mix_AllocateChannels(now * 2);
        channel = Mix_PlayChannel(-1, chunk, loops);
    }
    if (channel < 0) {
        Debug::LogWarning(std::string("audio: cannot play: ") + Mix_GetError());
        return;
    }
    if (static_cast<size_t>(channel) >= channelOwner.size())
        channelOwner.resize(static_cast<size_t>(channel) + 1, 0);
    // A voice that ended by itself left its channel free; it no longer owns it.
    if (int previous = channelOwner[static_cast<size_t>(channel)]; previous && previous != voiceId)
        if (auto it = voices.find(previous); it != voices.end()) it->second.channel = -1;
    channelOwner[static_cast<size_t>(channel)] = voiceId;
    v.channel = channel;
    Mix_Volume(channel, MixVolume(v.volume));
    ApplyPause(v);
}

void SdlAudio::Start(const AudioVoice& voice) {
    if (!open) return;
    Voice& v = voices[voice.id];
    Halt(v);
    v.volume = voice.volume;
    v.loop = voice.loop;
    v.paused = false;
    v.whole = Decoded(voice);
    Play(voice.id, v, voice.startTime);
}

void SdlAudio::Stop(int voiceId) {
    auto it = voices.find(voiceId);
    if (it == voices.end()) return;
    Halt(it->second);
    voices.erase(it);
}

void SdlAudio::SetPaused(int voiceId, bool paused) {
    if (auto it = voices.find(voiceId); it != voices.end()) {
        it->second.paused = paused;
        ApplyPause(it->second);
    }
}

void SdlAudio::SetVolume(int voiceId, float volume) {
    if (auto it = voices.find(voiceId); it != voices.end()) {
        it->second.volume = volume;
        if (it->second.channel >= 0) Mix_Volume(it->second.channel, MixVolume(volume));
    }
}

void SdlAudio::Seek(int voiceId, float seconds) {
    if (auto it = voices.find(voiceId); it != voices.end()) Play(voiceId, it->second, seconds);
}

void SdlAudio::SetListenerPaused(bool paused) {
    listenerPaused = paused;
    for (const auto& [id, v] : voices)
        ApplyPause(v);
}

void SdlAudio::SetListenerVolume(float volume) {
    if (open) Mix_MasterVolume(MixVolume(volume));
}

void SdlAudio::Step() {
    for (auto& [id, v] : voices)
        if (v.loop && v.tail && v.channel >= 0 && !Mix_Playing(v.channel)) Play(id, v, 0.0f);
}
