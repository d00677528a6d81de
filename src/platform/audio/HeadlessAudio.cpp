// The recording backend.
#include "platform/audio/HeadlessAudio.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Time.h"

namespace {
// Null when another backend is installed, in which case the static queries report an empty log.
HeadlessAudio* Active() {
    return dynamic_cast<HeadlessAudio*>(&AudioBackend::Current());
}
// Played returns a reference, so the empty answer needs an object that outlives the call.
const std::vector<AudioPlayRecord> kNone;
}  // namespace

// Voices carried over by AudioBackend::Install arrive here too and are logged as new starts.
void HeadlessAudio::Start(const AudioVoice& voice) {
    AudioPlayRecord r;
    r.clip = voice.clip ? voice.clip->name : "";
    r.source = voice.sourceName;
    r.sourceId = voice.sourceId;
    r.oneShot = voice.oneShot;
    r.loop = voice.loop;
    r.volume = voice.volume;
    r.time = Time::time;
    r.frame = Time::frameCount;
    played.push_back(std::move(r));
}

// Clips that run out are counted as well, because AudioPlayback::Step ends them through Stop.
void HeadlessAudio::Stop(int) {
    ++stops;
}

const std::vector<AudioPlayRecord>& HeadlessAudio::Played() {
    HeadlessAudio* h = Active();
    return h ? h->played : kNone;
}

int HeadlessAudio::CountOf(std::string_view clipName) {
    int n = 0;
    for (const auto& r : Played())
        n += r.clip == clipName ? 1 : 0;
    return n;
}

int HeadlessAudio::StopCount() {
    HeadlessAudio* h = Active();
    return h ? h->stops : 0;
}

void HeadlessAudio::ClearLog() {
    if (HeadlessAudio* h = Active()) {
        h->played.clear();
        h->stops = 0;
    }
}
