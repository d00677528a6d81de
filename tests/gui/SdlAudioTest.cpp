// SDL_mixer playback behind the audio model, on SDL's dummy output (real timing, no sound):
// voices start, pause under the global pause, stop, and never stop each other.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Debug.h"
#include "platform/sdl/SdlAudio.h"
#include "support/RuntimeTest.h"

namespace {

namespace fs = std::filesystem;

// A mono 16-bit tone of `seconds`, as a .wav file.
void WriteWav(const fs::path& file, float seconds) {
    // Chunk layout follows canonical WAV, whose numbers are little-endian. The helpers below write
    // host bytes unchanged, so this relies on a little-endian host.
    const uint32_t rate = 22050;
    const uint32_t samples = static_cast<uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // Size of all that follows this field: 4 for WAVE, 24 for the fmt chunk, 8 for the data
    // header, then the samples. Half a second gives 11025 samples, 22050 data bytes and 22086
    // here.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    // Format 1 is plain PCM; the next 1 is the channel count.
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    // The sign flips every 25 samples, so one period is 50 samples: a 441 Hz square wave.
    for (uint32_t i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>((i / 25) % 2 ? 8000 : -8000));
}

class SdlAudioTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // The process id keeps test runs going on side by side out of each other's files.
        dir = fs::temp_directory_path() / ("cricket-audio-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // SDL reads this when its audio starts, so it must be set before a test makes its
        // SdlAudio.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // Undoes SetUp in reverse: the player goes while its clip files and the runtime still exist.
    void TearDown() override {
        audio.reset();
        fs::remove_all(dir);
        unsetenv("SDL_AUDIODRIVER");
        RuntimeTest::TearDown();
    }
    // The name is also the file's stem, so two clips in one test need different names. The file is
    // complete and closed on return.
    std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
        auto clip = AudioClip::Create(name, seconds);
        clip->file = dir / (name + ".wav");
        WriteWav(clip->file, seconds);
        return clip;
    }
    static AudioVoice Voice(int id, std::shared_ptr<AudioClip> clip, bool loop = false,
                            float startTime = 0.0f) {
        AudioVoice v;
        v.id = id;
        v.clip = std::move(clip);
        v.loop = loop;
        v.startTime = startTime;
        return v;
    }
    // Waits (real time) until `done` holds, up to two seconds, running frames meanwhile.
    template <class F>
    bool WaitFor(F done) {
        // The delay matters: the dummy output plays in real time, so frames alone would not bring
        // a clip to its end.
        for (int i = 0; i < 200; ++i) {
            if (done()) return true;
            SDL_Delay(10);
            Frames(1);
        }
        return done();
    }

    fs::path dir;
    // Made by each test and not in SetUp, so a test can first change the driver or start capturing
    // the log.
    std::unique_ptr<SdlAudio> audio;
};

TEST_F(SdlAudioTest, NoOutputDeviceRunsSilentWithOneLogLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    audio = std::make_unique<SdlAudio>();
    EXPECT_TRUE(audio->silent());
    audio->Start(Voice(1, Clip("tone", 0.5f)));
    audio->SetListenerPaused(true);
    audio->SetVolume(1, 0.5f);
    audio->Seek(1, 0.1f);
    audio->Stop(1);
    // Exactly one line for the constructor and all five calls: a silent player takes commands
    // without logging again.
    EXPECT_EQ(log.Count("audio: no output device; running silent"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The system's sound library, asked for a device that may not exist, prints nothing of its own:
// on a machine without a sound card the game's one line is all the console shows.
TEST_F(SdlAudioTest, TheSoundLibraryBelowPrintsNoErrorLinesOfItsOwn) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    // The capture spans both opening and closing the device. Whether a device was found is not
    // checked, as that depends on the machine.
    testing::internal::CaptureStderr();
    audio = std::make_unique<SdlAudio>();
    audio.reset();
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
}

// Every sound the game ships (effects, music and both languages' commentary) decodes in the mixer.
TEST_F(SdlAudioTest, EveryShippedSoundDecodes) {
    // Mix_LoadWAV needs an open mixer, since it converts samples to the output's format.
    audio = std::make_unique<SdlAudio>();
    ASSERT_FALSE(audio->silent());
    auto crowd = AudioClip::LoadResource("Sounds/crowd");
    ASSERT_TRUE(crowd);
    // One step up leaves the file's own folder, the second the folder that holds all the assets.
    const fs::path assets = crowd->file.parent_path().parent_path();
    int decoded = 0;
    for (const char* folder : {"Sounds", "Sound"}) {
        for (const auto& entry : fs::recursive_directory_iterator(assets / folder)) {
            if (entry.path().extension() != ".ogg") continue;
            Mix_Chunk* chunk = Mix_LoadWAV(entry.path().string().c_str());
            // EXPECT and not ASSERT, so one bad file does not hide the others.
            EXPECT_NE(chunk, nullptr) << entry.path() << ": " << Mix_GetError();
            if (chunk) {
                EXPECT_GT(chunk->alen, 0u) << entry.path();
                Mix_FreeChunk(chunk);
                ++decoded;
            }
        }
    }
    // Keeps the test from passing on a walk that found few or no files.
    EXPECT_GT(decoded, 120);
}

TEST_F(SdlAudioTest, GlobalPauseHoldsVoicesAndKeepsTheirOwnPause) {
    audio = std::make_unique<SdlAudio>();
    ASSERT_FALSE(audio->silent());
    audio->Start(Voice(1, Clip("music", 2.0f), true));
    audio->Start(Voice(2, Clip("crowd", 2.0f), true));
    // Mix_Playing counts paused channels too, so pausing does not lower it.
    EXPECT_EQ(Mix_Playing(-1), 2);

    audio->SetPaused(2, true);
    audio->SetListenerPaused(true);
    EXPECT_EQ(Mix_Paused(-1), 2);
    audio->SetListenerPaused(false);
    // Resuming every channel blindly would give 0 here.
    EXPECT_EQ(Mix_Paused(-1), 1) << "the voice paused by itself stays paused";
    audio->SetPaused(2, false);
    EXPECT_EQ(Mix_Paused(-1), 0);

    audio->Stop(1);
    audio->Stop(2);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudioTest, StoppingAFinishedVoiceLeavesTheVoiceNowOnItsChannel) {
    audio = std::make_unique<SdlAudio>();
    ASSERT_FALSE(audio->silent());
    audio->Start(Voice(1, Clip("click", 0.05f)));
    ASSERT_TRUE(WaitFor([] { return Mix_Playing(-1) == 0; })) << "the short clip should end";
    audio->Start(Voice(2, Clip("commentary", 2.0f)));
    ASSERT_EQ(Mix_Playing(-1), 1);
    audio->Stop(1);  // the model ends voice 1 late; voice 2 took its channel
    // A stop that went by the remembered channel number alone would halt voice 2 and give 0.
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(SdlAudioTest, ALoopStartedPartWayGoesOnLooping) {
    audio = std::make_unique<SdlAudio>();
    ASSERT_FALSE(audio->silent());
    // Starting at 0.15 of 0.2 seconds leaves a first pass of only 0.05 seconds.
    audio->Start(Voice(1, Clip("ambience", 0.2f), true, 0.15f));
    SDL_Delay(300);  // well past the first, shortened pass
    Frames(1);
    // Polled, so a short gap between two passes does not fail the test.
    EXPECT_TRUE(WaitFor([] { return Mix_Playing(-1) == 1; }));
    // Longer than a whole pass, so playing on here takes more than a single repeat.
    SDL_Delay(300);
    Frames(1);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(SdlAudioTest, ClipsWithoutSoundPlaySilenceAndBadFilesWarnOnce) {
    audio = std::make_unique<SdlAudio>();
    ASSERT_FALSE(audio->silent());
    LogCapture log;
    // No file is set on this clip, which counts as silence and not as an error.
    audio->Start(Voice(1, AudioClip::Create("made", 1.0f)));
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    auto broken = AudioClip::Create("broken", 1.0f);
    broken->file = dir / "broken.wav";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // Start reads it.
    std::ofstream(broken->file) << "not a sound";
    audio->Start(Voice(2, broken));
    audio->Start(Voice(3, broken));
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(log.Count("cannot decode"), 1);
}

}  // namespace
