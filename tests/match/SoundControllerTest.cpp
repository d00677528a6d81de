// The persistent sound player: one instance across scene loads (later copies remove
// themselves), and the music and ambience switches by scene and setting.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "match/SoundController.h"
#include "match/SoundTables.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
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
                // The player is built by the scene itself, so each load brings a new copy that has
                // to notice the one already alive.
                GameObject::Create("SoundController")->AddComponent<SoundController>();
            });
        GameState::musicOn = 1;
        GameState::soundOn = 1;
        // The two volumes differ so that a source using the wrong setting shows up in the checks.
        GameState::musicVolume = 0.6f;
        GameState::soundVolume = 0.3f;
        // The play log is shared, so it is emptied to let the counts of a test start from zero.
        HeadlessAudio::ClearLog();
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        GameState::Reset();
    }

    // Loads a scene, runs one frame and returns the player registered in GameState, which after a
    // second load should still be the first one.
    static SoundController* Load(const char* scene) {
        SceneManager::LoadScene(scene);
        Frames(1);
        return GameState::soundController;
    }
};

TEST_F(SoundControllerTest, FirstPlayerSurvivesSceneLoadsAndLaterCopiesRemoveThemselves) {
    SoundController* first = Load("Initialize");
    ASSERT_NE(first, nullptr);
    // The later checks compare sources with these clips, so the test stops here if the assets
    // cannot be found.
    ASSERT_TRUE(first->musicClip) << "assets/Sounds/music";
    ASSERT_TRUE(first->crowdClip) << "assets/Sounds/crowd";
    first->UpdateMusicToogle();
    Frames(1);

    // The order matters for the count below: the first "Home" finds the music running and leaves
    // it alone, "Game" silences it, and the second "Home" has to start it again.
    for (const char* scene : {"Home", "Game", "Home"}) {
        SCOPED_TRACE(scene);
        EXPECT_EQ(Load(scene), first);
        Frames(1);
        // The survivor must be the only player left: a remaining copy could start its own music on
        // top.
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
        {"Initialize", 1, true, false}, {"Home", 1, true, false}, {"Game", 1, false, true},
        {"Home", 0, false, false},      {"Game", 0, false, true},  // the crowd follows sound
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " music " + std::to_string(c.musicOn));
        // Drops the previous case's player; otherwise it would survive the load and bring its
        // sources along, still playing or already silenced.
        Runtime::Get().Reset();
        SoundController* sound = Load(c.scene);
        ASSERT_NE(sound, nullptr);
        // The setting changes only after the load, which ran with music on. The "Home" case with 0
        // therefore has to stop music that the load may have started, not just refrain from
        // starting it.
        GameState::musicOn = c.musicOn;
        sound->UpdateMusicToogle();
        Frames(1);
        EXPECT_EQ(sound->musicSource->isPlaying(), c.music);
        EXPECT_EQ(sound->ambienceSource->isPlaying(), c.crowd);
        // Each source takes its own setting: the music plays at musicVolume, the crowd at
        // soundVolume.
        if (c.music) {
            EXPECT_EQ(sound->musicSource->clip, sound->musicClip);
            EXPECT_FLOAT_EQ(sound->musicSource->volume, 0.6f);
            EXPECT_TRUE(sound->musicSource->loop);
        }
        if (c.crowd) {
            EXPECT_EQ(sound->ambienceSource->clip, sound->crowdClip);
            EXPECT_FLOAT_EQ(sound->ambienceSource->volume, 0.3f);
        }
        // Back on, so that the next case also loads its scene with the music allowed.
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

    // Switching off has to clear the clip as well as stop the source. A source that still holds
    // its clip is left alone by the next switch, so without the clearing the music could not come
    // back; with it the count rises to 2.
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

    // The same player carries on into the match, where the switch now takes effect.
    sound = Load("Game");
    sound->UpdateAmbienceToggle();
    Frames(1);
    EXPECT_TRUE(sound->ambienceSource->isPlaying());
    EXPECT_FLOAT_EQ(sound->ambienceSource->volume, 0.3f);
    // An effect is started by hand so that switching the sound off has something to stop on this
    // source too.
    sound->effectsSource->clip = AudioClip::Create("bathit", 0.5f);
    sound->effectsSource->Play();

    // One switch silences both sources and takes their clips away, so no effect outlasts the
    // setting.
    GameState::soundOn = 0;
    sound->UpdateAmbienceToggle();
    EXPECT_FALSE(sound->ambienceSource->isPlaying());
    EXPECT_FALSE(sound->effectsSource->isPlaying());
    EXPECT_EQ(sound->ambienceSource->clip, nullptr);
    EXPECT_EQ(sound->effectsSource->clip, nullptr);

    // Turning the sound on again brings back the crowd clip, which the player keeps in crowdClip
    // apart from the source.
    GameState::soundOn = 1;
    sound->UpdateAmbienceToggle();
    Frames(1);
    EXPECT_TRUE(sound->ambienceSource->isPlaying());
    EXPECT_EQ(sound->ambienceSource->clip, sound->crowdClip);
}

TEST_F(SoundControllerTest, SceneLoadsPlayTheirSoundsBySwitch) {
    // Music needs its own setting and a scene other than "Game"; crowd and theme need "Game" and a
    // sound setting of exactly 1. The last row shows that 2 counts as off here.
    struct Case {
        const char* scene;
        int musicOn, soundOn;
        bool music, crowd, theme;
    } const cases[] = {
        {"Home", 1, 1, true, false, false},  {"Home", 0, 1, false, false, false},
        {"Game", 1, 1, false, true, true},   {"Game", 0, 1, false, true, true},
        {"Game", 1, 0, false, false, false}, {"Game", 1, 2, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " music " + std::to_string(c.musicOn) + " sound " +
                     std::to_string(c.soundOn));
        Runtime::Get().Reset();
        // Both settings are in place before the load, because the load itself starts the sounds
        // and no switch is called afterwards.
        GameState::musicOn = c.musicOn;
        GameState::soundOn = c.soundOn;
        SoundController* sound = Load(c.scene);
        ASSERT_NE(sound, nullptr);
        // Forgets the first load, so that a theme found in the log can only come from the second
        // one, made with the player already alive.
        HeadlessAudio::ClearLog();
        SceneManager::LoadScene(c.scene);  // the hook of a load with the player alive
        Frames(1);
        EXPECT_EQ(sound->musicSource->isPlaying(), c.music);
        EXPECT_EQ(sound->ambienceSource->isPlaying(), c.crowd);
        EXPECT_EQ(HeadlessAudio::WasPlayed("theme"), c.theme);
    }
}

TEST_F(SoundControllerTest, EffectsPlayOnlyWithSoundExactlyOn) {
    SoundController* sound = Load("Game");
    // 2 is as silent as 0 for effects, unlike for the button click and the coin.
    for (int soundOn : {0, 2}) {
        GameState::soundOn = soundOn;
        HeadlessAudio::ClearLog();
        sound->PlayGameAmbienceSound("Bat");
        Frames(1);
        EXPECT_FALSE(HeadlessAudio::WasPlayed("bathit")) << soundOn;
    }
    GameState::soundOn = 1;
    // Lowered on purpose: the check after the loop finds 0.6 only if one of the effects has put
    // the music back to its setting.
    sound->musicSource->volume = 0.1f;
    for (const SoundTables::Effect& e : SoundTables::Effects()) {
        SCOPED_TRACE(std::string(e.key));
        HeadlessAudio::ClearLog();
        // Emptied before each key, so that a clip found afterwards was set by this effect.
        // "MatchComplete" is heard but leaves the source without a clip.
        sound->effectsSource->clip = nullptr;
        sound->PlayGameAmbienceSound(std::string(e.key));
        Frames(1);
        const std::string path(e.path);
        // The log knows a clip by the last part of its path. For a path without a slash, npos + 1
        // wraps to 0 and the whole text is kept.
        const std::string name = path.substr(path.rfind('/') + 1);
        ASSERT_EQ(HeadlessAudio::CountOf(name), 1);
        EXPECT_FLOAT_EQ(HeadlessAudio::Played().back().volume, 0.3f);
        EXPECT_EQ(sound->effectsSource->clip != nullptr, e.key != "MatchComplete");
    }
    EXPECT_FLOAT_EQ(sound->musicSource->volume, 0.6f) << "the match's end and the wheel";
    HeadlessAudio::ClearLog();
    sound->PlayGameAmbienceSound("bat");  // keys are exact
    Frames(1);
    EXPECT_TRUE(HeadlessAudio::Played().empty());
}

// The count is an exclusive upper limit: 11 means clips 1 to 10, and 2 means clip 1 every time.
// Language 1 has its own folder for some keys, such as "four", and uses the English one for
// others, such as "runout". A count of 0 marks a single fixed clip.
TEST_F(SoundControllerTest, CommentaryKeysPickTheirFolderAndClipRangeByLanguage) {
    struct Case {
        const char* key;
        int language;
        const char* folder;  // "" for the fixed clip
        int count;
    } const cases[] = {
        {"four", 0, "ENGLISH/4 Runs", 11},
        {"four", 1, "HINDI/4 Runs", 17},
        {"six", 1, "HINDI/6 Runs", 15},
        {"Review Asked", 1, "ENGLISH/Review", 2},
        {"runout", 1, "ENGLISH/Run Out", 5},
        {"keeper catch", 1, "ENGLISH/Keeper Catch Out", 2},
        {"Winning", 0, "ENGLISH/Winning", 4},
        {"Winning", 1, "", 0},
        {"MatchResult", 0, "", 0},
        {"noball", 1, "HINDI/No Ball", 3},
    };
    SoundController* sound = Load("Game");
    // A fixed seed makes the draws repeatable, and 200 of them are plenty to meet all 16 clips of
    // the largest range.
    Random::InitState(20);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " language " + std::to_string(c.language));
        GameState::commentaryLanguage = c.language;
        std::set<std::string> paths;
        for (int i = 0; i < 200; ++i) {
            sound->PlayCommentarySnd(c.key);
            ASSERT_TRUE(sound->commentaryClip);
            paths.insert(sound->commentaryClip->path);
        }
        std::set<std::string> expected;
        // For a fixed clip the loop below adds nothing, so this path is the whole expected set.
        if (c.count == 0) expected.insert("Sound/winning");
        for (int n = 1; n < c.count; ++n)
            expected.insert("Sounds/Commentary/" + std::string(c.folder) + "/" + std::to_string(n));
        // Equal sets test both directions: no clip outside the range is picked, and none inside it
        // is left out.
        EXPECT_EQ(paths, expected);
    }
}

TEST_F(SoundControllerTest, CommentaryOnlyWhenOnAndOnlyForListedKeys) {
    SoundController* sound = Load("Game");
    // Commentary too is on only at exactly 1.
    for (int on : {0, 2}) {
        GameState::commentaryOn = on;
        HeadlessAudio::ClearLog();
        sound->PlayCommentarySnd("four");
        Frames(1);
        EXPECT_TRUE(HeadlessAudio::Played().empty()) << on;
    }
    GameState::commentaryOn = 1;
    HeadlessAudio::ClearLog();
    // A key that is missing from the table is passed over in silence, even with commentary on.
    sound->PlayCommentarySnd("Free Hit");  // sent by the engine, listed nowhere
    Frames(1);
    EXPECT_TRUE(HeadlessAudio::Played().empty());
    sound->PlayCommentarySnd("bowled");
    Frames(1);
    ASSERT_EQ(HeadlessAudio::Played().size(), 1u);
    // Commentary files have numbers for names, so the log shows just "1" without the folder.
    EXPECT_EQ(HeadlessAudio::Played()[0].clip, "1");
}

TEST_F(SoundControllerTest, ClickAndCoinTreatAnyNonZeroSoundAsOn) {
    SoundController* sound = Load("Home");
    // These two ask only whether the setting is not 0, so 2 lets them play although it mutes
    // effects and crowd.
    for (int soundOn : {1, 2}) {
        GameState::soundOn = soundOn;
        HeadlessAudio::ClearLog();
        sound->PlayButtonClickSound();
        sound->PlayCoinSound();
        Frames(1);
        EXPECT_TRUE(HeadlessAudio::WasPlayed("buttonclick")) << soundOn;
        EXPECT_TRUE(HeadlessAudio::WasPlayed("coin")) << soundOn;
    }
    GameState::soundOn = 0;
    HeadlessAudio::ClearLog();
    sound->PlayButtonClickSound();
    sound->PlayCoinSound();
    Frames(1);
    EXPECT_TRUE(HeadlessAudio::Played().empty());
}

// Every clip the tables and the player name is in the assets and readable: a short mono clip.
TEST_F(SoundControllerTest, EveryNamedClipExistsAndDecodes) {
    // A set, because keys may share a clip, as happens when both languages use the English folder;
    // each file is then decoded once.
    std::set<std::string> paths = {SoundController::clickClipPath, SoundController::coinClipPath,
                                   SoundController::crowdClipPath, SoundController::musicClipPath,
                                   SoundController::themeClipPath};
    for (const SoundTables::Effect& e : SoundTables::Effects())
        paths.insert(std::string(e.path));
    for (std::string_view key : SoundTables::CommentaryKeys()) {
        for (int language : {0, 1}) {
            const auto entry = SoundTables::FindCommentary(key, language);
            ASSERT_TRUE(entry) << key;
            // An entry without a folder names its one clip directly. Numbered entries run from 1
            // to count - 1, the same range the player draws from.
            if (entry->folder.empty()) paths.insert(entry->fixedClip);
            for (int n = 1; n < entry->count; ++n)
                paths.insert(SoundTables::ClipPath(*entry, n));
        }
    }
    // Guards the loop below, which would pass without checking anything if the tables came back
    // empty.
    EXPECT_GT(paths.size(), 120u);
    for (const std::string& path : paths) {
        auto clip = AudioClip::LoadResource(path);
        ASSERT_TRUE(clip) << path;
        EXPECT_GT(clip->length, 0.0f) << path;
        EXPECT_LT(clip->length, 25.0f) << path;
        EXPECT_EQ(clip->channels, 1) << path;
    }
}

}  // namespace
