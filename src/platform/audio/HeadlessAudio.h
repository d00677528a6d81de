// The default audio backend: makes no sound, records every voice started so tests (and
// --headless runs) can assert on what played and when. The log is cleared by Runtime::Reset.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct AudioPlayRecord {
    std::string clip;    // the clip's name
    std::string source;  // the playing object's name
    uint64_t sourceId = 0;
    bool oneShot = false;
    bool loop = false;
    float volume = 1.0f;
    float time = 0.0f;  // Time::time when it started
    int frame = 0;      // Time::frameCount when it started
};

class HeadlessAudio : public AudioBackend {
public:
    void Start(const AudioVoice& voice) override;
    void Stop(int voiceId) override;
    void SetPaused(int, bool) override {}
    void SetVolume(int, float) override {}
    void Seek(int, float) override {}
    void SetListenerPaused(bool) override {}
    void SetListenerVolume(float) override {}

    // The log of the current backend; empty when the backend is not HeadlessAudio.
    static const std::vector<AudioPlayRecord>& Played();
    static int CountOf(std::string_view clipName);
    static bool WasPlayed(std::string_view clipName) { return CountOf(clipName) > 0; }
    static int StopCount();
    static void ClearLog();

private:
    std::vector<AudioPlayRecord> played;
    int stops = 0;
};
