// The seam between the audio model (AudioSource, AudioListener) and whatever makes sound. The
// model owns playback state and time: it starts a voice per Play/PlayOneShot, ends it when the
// clip's length has played (unless looping), and tells the backend. The backend only mirrors
// those calls; it never decides when a voice ends. The default backend is HeadlessAudio.
//
// Backend contract: calls arrive on the main thread in the runtime's render phase (or from
// Stop/Pause called by game code). Start may be called for a voice whose clip has no file
// (made by AudioClip::Create): play silence. Stop of an unknown or finished voice is harmless.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class AudioClip;

struct AudioVoice {
    int id = 0;
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;  // the source's volume (times the one-shot scale); 0 while muted
    bool loop = false;
    bool oneShot = false;
    float startTime = 0.0f;  // seconds into the clip
    uint64_t sourceId = 0;   // the AudioSource's instance id
    std::string sourceName;  // its GameObject's name
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void Start(const AudioVoice& voice) = 0;
    virtual void Stop(int voiceId) = 0;
    virtual void SetPaused(int voiceId, bool paused) = 0;
    virtual void SetVolume(int voiceId, float volume) = 0;
    virtual void Seek(int voiceId, float seconds) = 0;
    // AudioListener::pause and AudioListener::volume, sent when they change.
    virtual void SetListenerPaused(bool paused) = 0;
    virtual void SetListenerVolume(float volume) = 0;

    // Replaces the backend (null: back to HeadlessAudio). Voices playing on the old one are
    // stopped there first.
    static void Install(std::unique_ptr<AudioBackend> backend);
    static AudioBackend& Current();
};
