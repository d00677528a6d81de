// The voice table behind AudioSource: every playing sound with its clip, position and owner,
// advanced once a frame in the render phase. Internal to the audio module.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class AudioClip;
class AudioSource;

class AudioPlayback {
public:
    struct Voice {
        int id = 0;
        uint64_t sourceId = 0;
        std::shared_ptr<AudioClip> clip;
        bool oneShot = false;
        float volumeScale = 1.0f;
        float time = 0.0f;
        bool paused = false;
        bool fresh = true;         // started this frame: its time starts next frame
        float sentVolume = -1.0f;  // last volume told to the backend
    };

    static int Start(AudioSource& source, std::shared_ptr<AudioClip> clip, bool oneShot,
                     float volumeScale);
    static void StopAll(uint64_t sourceId);
    static void Stop(int voiceId);
    static Voice* Find(int voiceId);
    // Voices of a source, main voice (not one-shot) first if any.
    static std::vector<Voice*> OfSource(uint64_t sourceId);
    static void Step();
    static void Clear();
    static float EffectiveVolume(const AudioSource& source, float scale);
};
