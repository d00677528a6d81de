// The audio model under the recording backend: what played, when it ends, pausing, and clip
// lengths read from files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "support/RuntimeTest.h"

namespace {

// Most tests here step whole frames of 1/60 s and compare the model's clock with the clip length,
// so their frame counts are chosen to land just before or just after an end.
class AudioTest : public RuntimeTest {
protected:
    // The clip is set after the component is added, so nothing has started by the time this
    // returns; the tests count on that when they expect exactly one record. The clip is named
    // "Crowd" whatever the source is called, which is why CountOf("Crowd") works with different
    // sources.
    AudioSource* MakeSource(const std::string& name, float clipLength, bool loop = false) {
        auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
        s->clip = AudioClip::Create("Crowd", clipLength);
        s->loop = loop;
        return s;
    }
};

TEST_F(AudioTest, PlayIsRecordedAndEndsAfterTheClipLength) {
    AudioSource* s = MakeSource("Ambience", 1.0f);
    // Moves the clock off zero first, so the recorded frame 3 and time 0.05 s cannot be mistaken
    // for unset fields.
    Frames(3);
    s->Play();
    ASSERT_EQ(HeadlessAudio::Played().size(), 1u);
    // A reference into the live record list, read before anything else is played that could make
    // the list grow.
    const AudioPlayRecord& r = HeadlessAudio::Played()[0];
    EXPECT_EQ(r.clip, "Crowd");
    EXPECT_EQ(r.source, "Ambience");
    EXPECT_FALSE(r.oneShot);
    EXPECT_EQ(r.frame, 3);
    EXPECT_NEAR(r.time, 3.0f / 60.0f, 1e-5f);
    EXPECT_TRUE(s->isPlaying());
    Frames(54);  // 0.9 s
    EXPECT_TRUE(s->isPlaying());
    // 54 frames have run but the position is 53/60: the clip's own clock is one frame behind the
    // count since Play.
    EXPECT_NEAR(s->time(), 53.0f / 60.0f, 1e-3f);
    // 63 frames in all are 1.05 s, enough to pass the end even with that one frame of delay.
    Frames(9);  // past 1.0 s
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(HeadlessAudio::CountOf("Crowd"), 1);
}

TEST_F(AudioTest, LoopingClipWrapsAndKeepsPlaying) {
    AudioSource* s = MakeSource("Music", 0.5f, true);
    s->Play();
    // 80 frames are 1.33 s, so the half-second clip has wrapped more than once and its time must
    // still stay below the length.
    Frames(80);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_LT(s->time(), 0.5f);
    // Turning the loop off does not cut the sound; the pass under way plays to its end. 31 frames
    // are 0.52 s, more than one full pass, so it is over wherever it stood.
    s->loop = false;
    Frames(31);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndStopEndsThemAll) {
    AudioSource* s = MakeSource("Effects", 2.0f);
    auto bat = AudioClip::Create("BatHit", 0.3f);
    s->PlayOneShot(bat, 0.5f);
    s->PlayOneShot(bat);
    ASSERT_EQ(HeadlessAudio::Played().size(), 2u);
    EXPECT_TRUE(HeadlessAudio::Played()[0].oneShot);
    EXPECT_FLOAT_EQ(HeadlessAudio::Played()[0].volume, 0.5f);
    // One-shots alone make the source count as playing, although its main clip was never started.
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);  // time belongs to the main clip
    // Starts the main clip as well, so that Stop has both kinds of sound to end.
    s->Play();
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    LogCapture log;
    // A null clip is refused with one warning.
    s->PlayOneShot(nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(AudioTest, ListenerPauseFreezesTimeAndTimeScaleDoesNot) {
    AudioSource* s = MakeSource("Crowd", 1.0f);
    s->Play();
    Frames(30);
    float at = s->time();
    AudioListener::pause = true;
    // Two seconds, twice the clip's length: without the pause the sound would have ended long ago.
    Frames(120);
    EXPECT_FLOAT_EQ(s->time(), at);
    // Pausing the listener leaves the source playing in its own eyes, unlike Pause on the source
    // itself, which turns isPlaying false.
    EXPECT_TRUE(s->isPlaying());
    AudioListener::pause = false;
    Time::timeScale = 0.0f;  // a paused game still hears its sounds run on
    Frames(10);
    EXPECT_GT(s->time(), at);
    // The time scale is static, so it is put back before the test ends.
    Time::timeScale = 1.0f;
}

TEST_F(AudioTest, PauseAndPlayResumeFromWhereItWas) {
    AudioSource* s = MakeSource("Commentary", 1.0f);
    s->Play();
    Frames(31);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    float at = s->time();
    Frames(60);
    // The 60 frames would have carried the clip past its end; the position must not move while
    // paused.
    EXPECT_FLOAT_EQ(s->time(), at);
    s->Play();  // resumes the paused clip, no new start
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(HeadlessAudio::CountOf("Crowd"), 1);
    // Leaves 0.05 s, which is three frames, so the four frames that follow pass the end. It also
    // shows that a resumed voice can still run out.
    s->SetTime(0.95f);
    Frames(4);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
    GameObject* g = GameObject::Create("Crowd");
    // The object is inactive before the source is added, so the clip is already set when the
    // source is first enabled. On an active object the source would be enabled while it had no
    // clip.
    g->SetActive(false);
    auto* s = g->AddComponent<AudioSource>();
    s->clip = AudioClip::Create("Cheer", 5.0f);
    EXPECT_TRUE(HeadlessAudio::Played().empty());
    g->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    g->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    // Enabling it again starts the clip a second time, which makes the count of two below. The
    // object is then destroyed while playing, so both disabling and destroying have to stop a
    // voice.
    g->SetActive(true);
    Object::Destroy(g);
    Frames(1);
    EXPECT_EQ(HeadlessAudio::CountOf("Cheer"), 2);
    EXPECT_GE(HeadlessAudio::StopCount(), 2);
}

TEST_F(AudioTest, ADisabledSourcePlaysNothing) {
    AudioSource* s = MakeSource("Hidden", 1.0f);
    // Inactive through its object, not through the component's own switch; both ways of playing
    // refuse with a message and record nothing.
    s->gameObject->SetActive(false);
    LogCapture log;
    s->Play();
    s->PlayOneShot(AudioClip::Create("Out", 1.0f));
    EXPECT_TRUE(HeadlessAudio::Played().empty());
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(log.Count("cannot play while disabled"), 2);
}

// A backend that notes every call, to check what the model tells a real one.
class NotingBackend : public AudioBackend {
public:
    // Not owned. The vector belongs to the test, which must install another backend before the
    // vector goes out of scope.
    std::vector<std::string>* notes;
    explicit NotingBackend(std::vector<std::string>* n) : notes(n) {}
    void Start(const AudioVoice& v) override {
        notes->push_back("start " + std::to_string(v.id) + (v.loop ? " loop" : ""));
    }
    void Stop(int id) override { notes->push_back("stop " + std::to_string(id)); }
    void SetPaused(int id, bool p) override {
        notes->push_back((p ? "pause " : "resume ") + std::to_string(id));
    }
    void SetVolume(int id, float v) override {
        // Four characters keep two decimals, so 0 is noted as "0.00". A NaN comes out as text
        // containing "nan", which the test on bad values searches for.
        notes->push_back("volume " + std::to_string(id) + " " + std::to_string(v).substr(0, 4));
    }
    // Seeks leave no note; the tests check them through time() on the source.
    void Seek(int, float) override {}
    void SetListenerPaused(bool p) override {
        notes->push_back(p ? "listener paused" : "listener on");
    }
    void SetListenerVolume(float v) override {
        notes->push_back("listener volume " + std::to_string(v).substr(0, 4));
    }
};

TEST_F(AudioTest, AnInstalledBackendMirrorsTheModel) {
    std::vector<std::string> notes;
    AudioBackend::Install(std::make_unique<NotingBackend>(&notes));
    AudioSource* s = MakeSource("Music", 10.0f, true);
    s->Play();
    // Muting does not stop the voice. The backend hears of it as a volume of zero, sent when the
    // next frame runs.
    s->mute = true;
    Frames(1);
    AudioListener::pause = true;
    Frames(1);
    s->Stop();
    // Brings the headless backend back before the checks, as the last line confirms, so nothing
    // adds to the notes while they are read.
    AudioBackend::Install(nullptr);
    // rfind with position 0 matches only at the start of the string, so this finds the first note
    // that begins with "start ".
    auto start = std::find_if(notes.begin(), notes.end(),
                              [](const std::string& n) { return n.rfind("start ", 0) == 0; });
    ASSERT_NE(start, notes.end());
    EXPECT_NE(start->find("loop"), std::string::npos);
    EXPECT_NE(std::find(notes.begin(), notes.end(), "listener paused"), notes.end());
    bool mutedSent = false;
    // Looks for a volume note that ends in zero for a voice; listener notes begin with "listener"
    // and so do not match.
    for (const auto& n : notes)
        mutedSent =
            mutedSent || (n.rfind("volume ", 0) == 0 && n.find(" 0.00") != std::string::npos);
    EXPECT_TRUE(mutedSent);
    // The stop is the last thing the backend hears, so no volume or pause call follows for a voice
    // that has ended.
    EXPECT_EQ(notes.back().rfind("stop ", 0), 0u);
    EXPECT_NE(dynamic_cast<HeadlessAudio*>(&AudioBackend::Current()), nullptr);
}

// A seek to NaN or a volume of NaN (a bad division upstream) must neither keep a voice alive
// for ever nor reach the backend as a volume.
TEST_F(AudioTest, NonFiniteTimesAndVolumesAreSafe) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<std::string> notes;
    AudioBackend::Install(std::make_unique<NotingBackend>(&notes));
    AudioSource* s = MakeSource("Crowd", 0.5f);
    s->Play();
    // A NaN position is taken as 0. Kept as it is, it would make each comparison with the clip
    // length false, and the voice would never reach its end.
    s->SetTime(nan);
    EXPECT_EQ(s->time(), 0.0f);
    s->volume = nan;
    AudioListener::volume = nan;
    // 40 frames are 0.67 s, longer than the half-second clip, so it must be over if the clock
    // really restarted from zero.
    Frames(40);  // two thirds of a second
    EXPECT_FALSE(s->isPlaying());
    s->volume = std::numeric_limits<float>::infinity();
    // Two bad values meet here: an infinite source volume and a NaN volume for the one-shot.
    s->PlayOneShot(AudioClip::Create("Cheer", 1.0f), nan);
    Frames(1);
    AudioBackend::Install(nullptr);
    for (const auto& n : notes)
        EXPECT_EQ(n.find("nan"), std::string::npos) << n;
    // A NaN listener volume reaches the backend as silence and not as full volume.
    EXPECT_NE(std::find(notes.begin(), notes.end(), "listener volume 0.00"), notes.end());
}

// ---------------------------------------------------------------------------------------------
// Clip files

class ClipFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side out of each other's files.
        dir = std::filesystem::temp_directory_path() /
              ("cricket-audio-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "Sounds");
        // Copies the value at once, since setenv below may make the pointer from getenv invalid.
        if (const char* old = std::getenv("CRICKET_ASSETS_DIR")) saved = old;
        setenv("CRICKET_ASSETS_DIR", dir.c_str(), 1);
    }
    void TearDown() override {
        if (saved.empty())
            unsetenv("CRICKET_ASSETS_DIR");
        else
            setenv("CRICKET_ASSETS_DIR", saved.c_str(), 1);
        std::filesystem::remove_all(dir);
    }
    void Write(const std::string& name, const std::vector<unsigned char>& bytes) {
        // The stream closes when this method returns, so the bytes are in the file before a test
        // loads it.
        std::ofstream out(dir / "Sounds" / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    // Writes the lowest byte first whatever the machine's own byte order, as WAV and Ogg both
    // require: 8000, or 0x1F40, becomes 40 1F 00 00.
    static void Put32(std::vector<unsigned char>& b, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<unsigned char>(v >> (8 * i)));
    }
    static void Put16(std::vector<unsigned char>& b, uint16_t v) {
        b.push_back(static_cast<unsigned char>(v));
        b.push_back(static_cast<unsigned char>(v >> 8));
    }
    // 16-bit mono PCM at `rate` with `dataSize` declared and `present` bytes written.
    static std::vector<unsigned char> Wav(uint32_t rate, uint32_t dataSize, uint32_t present) {
        std::vector<unsigned char> b{'R', 'I', 'F', 'F'};
        Put32(b, 36 + dataSize);
        for (char c : std::string("WAVEfmt "))
            b.push_back(static_cast<unsigned char>(c));
        // The fmt chunk has 16 bytes: format 1 for PCM, one channel, the sample rate, bytes per
        // second, bytes per sample frame and bits per sample. With 16-bit mono a frame is two
        // bytes, hence rate * 2.
        Put32(b, 16);
        Put16(b, 1);
        Put16(b, 1);
        Put32(b, rate);
        Put32(b, rate * 2);
        Put16(b, 2);
        Put16(b, 16);
        // An extra chunk before the data, as some editors write.
        for (char c : std::string("LIST"))
            b.push_back(static_cast<unsigned char>(c));
        // The chunk has an odd size of 3, and RIFF pads such chunks to an even length with a byte
        // that the size leaves out. A reader that skips only three bytes misses the "data" tag.
        Put32(b, 3);
        b.insert(b.end(), {'a', 'b', 'c', 0});
        for (char c : std::string("data"))
            b.push_back(static_cast<unsigned char>(c));
        Put32(b, dataSize);
        // May write fewer bytes than the header declares, which is how a cut-off file is made.
        b.insert(b.end(), present, 0);
        return b;
    }
    static std::vector<unsigned char> OggPage(uint64_t granule,
                                              const std::vector<unsigned char>& body) {
        // The capture pattern, then version 0 and no header flags. The 64-bit granule position
        // follows, low half first.
        std::vector<unsigned char> b{'O', 'g', 'g', 'S', 0, 0};
        Put32(b, static_cast<uint32_t>(granule));
        Put32(b, static_cast<uint32_t>(granule >> 32));
        // Serial number 1, then sequence number 0 and checksum 0 on each page. The tests that read
        // these files pass only if the length is found without verifying either of the last two.
        Put32(b, 1);
        Put32(b, 0);
        Put32(b, 0);
        // One entry in the segment table, so the body must be shorter than 255 bytes: 255 would
        // mean that the packet goes on, and more does not fit in the byte.
        b.push_back(1);
        b.push_back(static_cast<unsigned char>(body.size()));
        b.insert(b.end(), body.begin(), body.end());
        return b;
    }
    std::filesystem::path dir;
    std::string saved;
};

TEST_F(ClipFiles, WavLengthComesFromItsHeaderAndOnlyThePresentBytes) {
    // At 8000 samples of two bytes a second, 8000 bytes last 0.5 s.
    Write("Four.wav", Wav(8000, 8000, 8000));
    // Declares 16000 bytes, one second, but holds 4000, so the length must be 0.25 s: the bytes
    // present win over the header.
    Write("Cut.wav", Wav(8000, 16000, 4000));
    auto four = Resources::Load<AudioClip>("Sounds/Four");
    ASSERT_TRUE(four);
    EXPECT_EQ(four->name, "Four");
    EXPECT_EQ(four->path, "Sounds/Four");
    EXPECT_FLOAT_EQ(four->length, 0.5f);
    EXPECT_EQ(four->frequency, 8000);
    EXPECT_EQ(four->channels, 1);
    auto cut = Resources::Load<AudioClip>("Sounds/Cut");
    ASSERT_TRUE(cut);
    EXPECT_FLOAT_EQ(cut->length, 0.25f);
}

TEST_F(ClipFiles, OggLengthComesFromTheLastPage) {
    // The start of a Vorbis identification header: packet type 1, the name, a four-byte version of
    // 0 and the channel count, here 2. The sample rate follows, and the 14 zero bytes fill the
    // bitrates, block sizes and framing byte.
    std::vector<unsigned char> id{1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2};
    Put32(id, 44100);
    id.insert(id.end(), 14, 0);
    std::vector<unsigned char> file = OggPage(0, id);
    // The granule position counts samples, so 66150 at 44100 a second makes 1.5 s.
    auto last = OggPage(66150, {0, 0, 0});
    file.insert(file.end(), last.begin(), last.end());
    Write("Six.ogg", file);
    auto six = Resources::Load<AudioClip>("Sounds/Six");
    ASSERT_TRUE(six);
    EXPECT_FLOAT_EQ(six->length, 1.5f);
    EXPECT_EQ(six->channels, 2);
}

// A page on which no packet ends has granule position -1; the length comes from the last page
// before it that has a real one.
TEST_F(ClipFiles, OggPagesWithoutAGranuleAreSkipped) {
    std::vector<unsigned char> id{1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 1};
    Put32(id, 44100);
    id.insert(id.end(), 14, 0);
    std::vector<unsigned char> file = OggPage(0, id);
    // The real page gives 88200 / 44100 = 2 s. The page after it holds -1 as an unsigned number
    // with all bits set, which would make an enormous length if it were used.
    for (uint64_t granule : {uint64_t{88200}, ~uint64_t{0}}) {
        auto page = OggPage(granule, {0, 0, 0});
        file.insert(file.end(), page.begin(), page.end());
    }
    Write("Long.ogg", file);
    auto clip = Resources::Load<AudioClip>("Sounds/Long");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length, 2.0f);
}

TEST_F(ClipFiles, MissingFileIsNullAndABrokenOneHasNoLength) {
    // A missing file gives null, so callers can tell it from one that is there but cannot be read.
    EXPECT_FALSE(Resources::Load<AudioClip>("Sounds/Nothing"));
    Write("Broken.wav", {'R', 'I', 'F', 'F', 1, 2});
    LogCapture log;
    auto broken = Resources::Load<AudioClip>("Sounds/Broken");
    // A broken file still gives a clip, with length 0, and the log names its path.
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->length, 0.0f);
    EXPECT_TRUE(log.Contains("Sounds/Broken"));
}

}  // namespace
