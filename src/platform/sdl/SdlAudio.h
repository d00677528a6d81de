// Sound through SDL_mixer: every voice the audio model starts plays on a mixer channel, from
// its clip's .wav or .ogg decoded once and kept. With no output device it runs silent.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

class SdlAudio : public AudioBackend {
public:
    // Opens the output; without one, logs once and every call does nothing.
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool silent() const { return !open; }

    void Start(const AudioVoice& voice) override;
    void Stop(int voiceId) override;
    void SetPaused(int voiceId, bool paused) override;
    void SetVolume(int voiceId, float volume) override;
    void Seek(int voiceId, float seconds) override;
    void SetListenerPaused(bool paused) override;
    void SetListenerVolume(float volume) override;

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* c) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, ChunkFree>;
    struct Voice {
        int channel = -1;  // -1: silent (no file, no free channel, or finished)
        float volume = 1.0f;
        bool loop = false;
        bool paused = false;
        Mix_Chunk* whole = nullptr;  // the decoded clip (owned by the cache)
        Chunk tail;                  // the clip from a start offset on, sharing `whole`'s samples
    };

    Mix_Chunk* Decoded(const AudioVoice& voice);
    void Play(int voiceId, Voice& v, float startSeconds);
    void Halt(Voice& v);
    void ApplyPause(const Voice& v) const;
    // Restarts looping voices that were started part-way into their clip once that first pass
    // ends (the mixer loops whole chunks only). Runs once a frame.
    void Step();

    bool open = false;
    int stepId = 0;
    bool listenerPaused = false;
    int frequency = 0;
    int bytesPerFrame = 0;  // bytes of one sample frame across every channel
    std::unordered_map<std::string, Chunk> chunks;  // by file
    std::unordered_map<int, Voice> voices;
    std::vector<int> channelOwner;  // voice id playing on each channel, 0 for none
};
