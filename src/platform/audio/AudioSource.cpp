// AudioSource: the component face of the voice table.
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioPlayback.h"
#include "platform/core/Debug.h"

namespace {

// Only an enabled source on an active object plays (a hidden one would play unheard).
bool CanPlay(const AudioSource& s) {
    if (s.isActiveAndEnabled()) return true;
    Debug::LogWarning("AudioSource on '" + s.name() + "' cannot play while disabled");
    return false;
}
}  // namespace

// Restarts only the main voice; running one-shots play on. With no clip set, the old main voice is
// still stopped and nothing replaces it.
void AudioSource::Play() {
    if (!CanPlay(*this)) return;
    auto voices = AudioPlayback::OfSource(GetInstanceID());
    if (!voices.empty() && !voices.front()->oneShot) {
        AudioPlayback::Voice* main = voices.front();
        // Resuming needs the very same clip object; if `clip` was reassigned during the pause, the
        // new one starts from 0. UnPause also resumes this source's paused one-shots.
        if (main->paused && main->clip == clip) {
            UnPause();
            return;
        }
        // `main` points into the voice table and is dead after this call.
        AudioPlayback::Stop(main->id);
    }
    if (!clip) return;
    AudioPlayback::Start(*this, clip, false, 1.0f);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) {
        Debug::LogWarning("PlayOneShot on '" + name() + "' was called with no clip");
        return;
    }
    if (!CanPlay(*this)) return;
    AudioPlayback::Start(*this, oneShot, true, volumeScale);
}

void AudioSource::Stop() {
    AudioPlayback::StopAll(GetInstanceID());
}

// Voices already paused are skipped, so the backend gets one call per change. UnPause mirrors
// this.
void AudioSource::Pause() {
    for (auto* v : AudioPlayback::OfSource(GetInstanceID()))
        if (!v->paused) {
            v->paused = true;
            AudioBackend::Current().SetPaused(v->id, true);
        }
}

void AudioSource::UnPause() {
    for (auto* v : AudioPlayback::OfSource(GetInstanceID()))
        if (v->paused) {
            v->paused = false;
            AudioBackend::Current().SetPaused(v->id, false);
        }
}

bool AudioSource::isPlaying() const {
    for (auto* v : AudioPlayback::OfSource(GetInstanceID()))
        if (!v->paused) return true;
    return false;
}

// One-shots have no readable position: with only those playing, the result is 0.
float AudioSource::time() const {
    auto voices = AudioPlayback::OfSource(GetInstanceID());
    return !voices.empty() && !voices.front()->oneShot ? voices.front()->time : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    auto voices = AudioPlayback::OfSource(GetInstanceID());
    if (voices.empty() || voices.front()->oneShot) return;
    AudioPlayback::Voice* main = voices.front();
    float length = main->clip ? main->clip->length : 0.0f;
    // Seeking to 5 in a 3-second clip lands on 3, and the next Step then ends the voice or wraps
    // it if it loops. The finite test keeps NaN out, which clamp would pass through.
    main->time = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, length) : 0.0f;
    AudioBackend::Current().Seek(main->id, main->time);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

// Voices are stopped, not paused, so enabling the source again plays `clip` from the start, or
// nothing when playOnAwake is off.
void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}
