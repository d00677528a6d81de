// Voices: started by AudioSource, advanced on real time, ended after their clip's length.
#include "platform/audio/AudioPlayback.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace {

// State shared by the functions here. The `sent` fields hold what the backend was last told, so
// Step calls it only on a change and Install can repeat them to a new backend. `nextId` is not
// rewound by Clear, so an old id does not match a later voice.
struct Table {
    std::vector<AudioPlayback::Voice> voices;
    int nextId = 1;
    bool hooked = false;
    bool sentPause = false;
    float sentVolume = 1.0f;
};

Table& T() {
    static Table t;
    return t;
}

// Registers once per process; a second registration of Step would advance every voice twice a
// frame.
void Hook() {
    Table& t = T();
    if (t.hooked) return;
    t.hooked = true;
    Runtime::Get().AddSystem(FramePhase::Render, AudioPlayback::Step);
    Runtime::Get().AddResetListener([] {
        AudioPlayback::Clear();
        AudioListener::pause = false;
        AudioListener::volume = 1.0f;
        // Comes after Clear, whose stops the headless backend would otherwise leave counted in the
        // fresh log.
        HeadlessAudio::ClearLog();
    });
}

// Voices keep an id instead of a pointer, so a source that no longer exists shows up as null here.
AudioSource* SourceOf(uint64_t id) {
    return dynamic_cast<AudioSource*>(Object::FindById(id));
}

AudioVoice Describe(const AudioPlayback::Voice& v, const AudioSource& s) {
    AudioVoice out;
    out.id = v.id;
    out.clip = v.clip;
    out.volume = AudioPlayback::EffectiveVolume(s, v.volumeScale);
    out.loop = !v.oneShot && s.loop;
    out.oneShot = v.oneShot;
    // Zero for a new voice; for one handed to another backend by Install, the position to carry on
    // from.
    out.startTime = v.time;
    out.sourceId = v.sourceId;
    out.sourceName = s.gameObject ? s.gameObject->name : "";
    return out;
}

}  // namespace

namespace {
// A volume as the backend may take it: 0..1, and silence for NaN.
float Volume01(float v) {
    // NaN has to be caught first, since std::clamp would hand it back unchanged.
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

// Only the source's own volume is capped at 1; the scale has no upper limit, so volume 0.5 with
// scale 2 gives 1.0, and volume 1 with scale 2 gives 2.0. The listener volume is left out because
// the backend receives it separately.
float AudioPlayback::EffectiveVolume(const AudioSource& source, float scale) {
    if (source.mute || !std::isfinite(scale)) return 0.0f;
    return Volume01(source.volume) * std::max(0.0f, scale);
}

int AudioPlayback::Start(AudioSource& source, std::shared_ptr<AudioClip> clip, bool oneShot,
                         float volumeScale) {
    Hook();
    Table& t = T();
    Voice v;
    v.id = t.nextId++;
    v.sourceId = source.GetInstanceID();
    v.clip = std::move(clip);
    v.oneShot = oneShot;
    v.volumeScale = volumeScale;
    v.sentVolume = EffectiveVolume(source, volumeScale);
    // May move the table's storage, so Voice pointers from Find or OfSource must not be kept
    // across a Start.
    t.voices.push_back(v);
    AudioBackend::Current().Start(Describe(t.voices.back(), source));
    return v.id;
}

// An unknown or already ended id is ignored and the backend hears nothing. The erase shifts later
// voices, which invalidates pointers to them.
void AudioPlayback::Stop(int voiceId) {
    auto& vs = T().voices;
    auto it = std::find_if(vs.begin(), vs.end(), [&](const Voice& v) { return v.id == voiceId; });
    if (it == vs.end()) return;
    vs.erase(it);
    AudioBackend::Current().Stop(voiceId);
}

void AudioPlayback::StopAll(uint64_t sourceId) {
    // Ids are collected first because Stop erases from the vector being walked.
    std::vector<int> ids;
    for (const auto& v : T().voices)
        if (v.sourceId == sourceId) ids.push_back(v.id);
    for (int id : ids)
        Stop(id);
}

AudioPlayback::Voice* AudioPlayback::Find(int voiceId) {
    for (auto& v : T().voices)
        if (v.id == voiceId) return &v;
    return nullptr;
}

std::vector<AudioPlayback::Voice*> AudioPlayback::OfSource(uint64_t sourceId) {
    std::vector<Voice*> out;
    for (auto& v : T().voices)
        if (v.sourceId == sourceId) out.push_back(&v);
    // The partition lets callers find the main voice by testing only the front element, and keeps
    // one-shots in the order they started.
    std::stable_partition(out.begin(), out.end(), [](const Voice* v) { return !v->oneShot; });
    return out;
}

void AudioPlayback::Step() {
    Table& t = T();
    AudioBackend& backend = AudioBackend::Current();
    if (AudioListener::pause != t.sentPause) {
        t.sentPause = AudioListener::pause;
        backend.SetListenerPaused(t.sentPause);
    }
    float listenerVolume = Volume01(AudioListener::volume);
    if (listenerVolume != t.sentVolume) {
        t.sentVolume = listenerVolume;
        backend.SetListenerVolume(listenerVolume);
    }
    std::vector<int> ended;
    for (auto& v : t.voices) {
        AudioSource* s = SourceOf(v.sourceId);
        if (!s) {
            ended.push_back(v.id);
            continue;
        }
        // A new voice skips its first Step, as that frame's delta covers time before it began:
        // with 0.016 s frames it stands at 0, then 0.016.
        if (!v.fresh && !v.paused && !AudioListener::pause) v.time += Time::unscaledDeltaTime;
        v.fresh = false;
        float length = v.clip ? v.clip->length : 0.0f;
        bool loops = !v.oneShot && s->loop;
        // A 5-second loop at 5.02 wraps to 0.02. A loop of zero length stays in the table without
        // wrapping, as fmod by zero gives NaN; a voice that does not loop and has no clip or
        // length ends on its first Step.
        if (v.time >= length) {
            if (!loops)
                ended.push_back(v.id);
            else if (length > 0.0f)
                v.time = std::fmod(v.time, length);
        }
        float vol = EffectiveVolume(*s, v.volumeScale);
        if (vol != v.sentVolume) {
            v.sentVolume = vol;
            backend.SetVolume(v.id, vol);
        }
    }
    // Ended voices are removed after the walk, since Stop erases from the same vector.
    for (int id : ended)
        Stop(id);
}

void AudioPlayback::Clear() {
    // The table is emptied before the backend hears of the stops; the explicit clear is there
    // because a moved-from vector has no guaranteed contents.
    auto voices = std::move(T().voices);
    T().voices.clear();
    for (const auto& v : voices)
        AudioBackend::Current().Stop(v.id);
}

// -------------------------------------------------------------------------------------------
// Backend selection

namespace {
std::unique_ptr<AudioBackend>& Slot() {
    static std::unique_ptr<AudioBackend> backend;
    return backend;
}
}  // namespace

// Creates the headless backend on first use, so callers need no null check. The reference lasts
// until the next Install.
AudioBackend& AudioBackend::Current() {
    auto& b = Slot();
    if (!b) {
        b = std::make_unique<HeadlessAudio>();
        Hook();
    }
    return *b;
}

// Swaps the backend under running voices: the old one stops them, the table keeps them, and the
// new one starts each from its current position. Null selects the headless backend. A voice whose
// source is gone is not restarted, and the next Step drops it.
void AudioBackend::Install(std::unique_ptr<AudioBackend> backend) {
    Table& t = T();
    AudioBackend& old = Current();
    for (const auto& v : t.voices)
        old.Stop(v.id);
    Slot() = backend ? std::move(backend) : std::make_unique<HeadlessAudio>();
    AudioBackend& now = *Slot();
    // The global pause and volume go first, so the restarted voices begin under them.
    now.SetListenerPaused(t.sentPause);
    now.SetListenerVolume(t.sentVolume);
    for (auto& v : t.voices)
        if (AudioSource* s = SourceOf(v.sourceId)) {
            now.Start(Describe(v, *s));
            // Describe carries no pause state, so a paused voice has to be paused again after its
            // start.
            if (v.paused) now.SetPaused(v.id, true);
        }
}
