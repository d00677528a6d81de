// The persistent sound player: one instance across scene loads (later copies remove
// themselves), and the music and ambience switches by scene and setting.
#include <gtest/gtest.h>

#include <string>

#include "match/SoundController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "state/GameState.h"
#include "support/RuntimeTest.h"

namespace {

class SoundControllerTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        GameState::Reset();
        // Every scene holds a sound player, as a scene loaded twice would.
        for (const char* name : {"Initialize", "Home", "Game"})
            SceneManager::AddToBuild(name, [] {
                GameObject::Create("SoundController")->AddComponent<SoundController>();
            });
        GameState::musicOn = 1;
        GameState::soundOn = 1;
        GameState::musicVolume = 0.6f;
        GameState::soundVolume = 0.3f;
        HeadlessAudio::ClearLog();
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        GameState::Reset();
    }

    static SoundController* Load(const char* scene) {
        SceneManager::LoadScene(scene);
        Frames(1);
        return GameState::soundController;
    }
};

TEST_F(SoundControllerTest, FirstPlayerSurvivesSceneLoadsAndLaterCopiesRemoveThemselves) {
    SoundController* first = Load("Initialize");
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->musicClip) << "assets/Sounds/music";
    ASSERT_TRUE(first->crowdClip) << "assets/Sounds/crowd";
    first->UpdateMusicToogle();
    Frames(1);

    for (const char* scene : {"Home", "Game", "Home"}) {
        SCOPED_TRACE(scene);
        EXPECT_EQ(Load(scene), first);
        Frames(1);
        EXPECT_EQ(GameObject::FindObjectsOfType<SoundController>().size(), 1u);
    }
    EXPECT_TRUE(first->musicSource->isPlaying());
    // Started at the start-up scene and again in "Home" after the match silenced it; only ever
    // by the first player, never by a copy.
    EXPECT_EQ(HeadlessAudio::CountOf("music"), 2);
    for (const AudioPlayRecord& r : HeadlessAudio::Played()) {
        if (r.clip != "music") continue;
        EXPECT_EQ(r.sourceId, first->musicSource->GetInstanceID());
    }
}

TEST_F(SoundControllerTest, MusicSwitchFollowsTheScene) {
    struct Case {
        const char* scene;
        int musicOn;
        bool music;  // menu music playing afterwards
        bool crowd;  // crowd playing afterwards
    } const cases[] = {
        {"Initialize", 1, true, false}, {"Home", 1, true, false},  {"Game", 1, false, true},
        {"Home", 0, false, false},      {"Game", 0, false, true},  // the crowd follows sound
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " music " + std::to_string(c.musicOn));
        Runtime::Get().Reset();
        SoundController* sound = Load(c.scene);
        ASSERT_NE(sound, nullptr);
        GameState::musicOn = c.musicOn;
        sound->UpdateMusicToogle();
        Frames(1);
        EXPECT_EQ(sound->musicSource->isPlaying(), c.music);
        EXPECT_EQ(sound->ambienceSource->isPlaying(), c.crowd);
        if (c.music) {
            EXPECT_EQ(sound->musicSource->clip, sound->musicClip);
            EXPECT_FLOAT_EQ(sound->musicSource->volume, 0.6f);
            EXPECT_TRUE(sound->musicSource->loop);
        }
        if (c.crowd) {
            EXPECT_EQ(sound->ambienceSource->clip, sound->crowdClip);
            EXPECT_FLOAT_EQ(sound->ambienceSource->volume, 0.3f);
        }
        GameState::musicOn = 1;
    }
}

TEST_F(SoundControllerTest, MusicOffStopsAndClearsAndOnAgainRestartsOnlyAnIdleSource) {
    SoundController* sound = Load("Home");
    sound->UpdateMusicToogle();
    Frames(1);
    sound->UpdateMusicToogle();  // has its clip: left playing, not restarted
    Frames(1);
    EXPECT_EQ(HeadlessAudio::CountOf("music"), 1);

    GameState::musicOn = 0;
    sound->UpdateMusicToogle();
    EXPECT_FALSE(sound->musicSource->isPlaying());
    EXPECT_EQ(sound->musicSource->clip, nullptr);

    GameState::musicOn = 1;
    sound->UpdateMusicToogle();
    Frames(1);
    EXPECT_TRUE(sound->musicSource->isPlaying());
    EXPECT_EQ(HeadlessAudio::CountOf("music"), 2);
}

TEST_F(SoundControllerTest, AmbienceSwitchActsOnlyInTheMatch) {
    SoundController* sound = Load("Home");
    sound->UpdateAmbienceToggle();
    Frames(1);
    EXPECT_FALSE(sound->ambienceSource->isPlaying()) << "no crowd outside the match";

    sound = Load("Game");
    sound->UpdateAmbienceToggle();
    Frames(1);
    EXPECT_TRUE(sound->ambienceSource->isPlaying());
    EXPECT_FLOAT_EQ(sound->ambienceSource->volume, 0.3f);
    sound->effectsSource->clip = AudioClip::Create("bathit", 0.5f);
    sound->effectsSource->Play();

    GameState::soundOn = 0;
    sound->UpdateAmbienceToggle();
    EXPECT_FALSE(sound->ambienceSource->isPlaying());
    EXPECT_FALSE(sound->effectsSource->isPlaying());
    EXPECT_EQ(sound->ambienceSource->clip, nullptr);
    EXPECT_EQ(sound->effectsSource->clip, nullptr);

    GameState::soundOn = 1;
    sound->UpdateAmbienceToggle();
    Frames(1);
    EXPECT_TRUE(sound->ambienceSource->isPlaying());
    EXPECT_EQ(sound->ambienceSource->clip, sound->crowdClip);
}

}  // namespace
