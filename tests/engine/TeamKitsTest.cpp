// Dressing the figures: each side's kit, the bowler's hair, and the jersey back of the player
// each figure stands for, in the order the innings start, the ball and the bowler choice run.
#include "engine/TeamKits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "EngineFixture.h"
#include "platform/core/Debug.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "state/JerseyTextureManager.h"
#include "state/KitContainer.h"

namespace {

class TeamKitsTest : public EngineSceneTest {
protected:
    void SetUp() override {
        EngineSceneTest::SetUp();
        // The bowling side: a squad of thirteen, the keeper at slot 1.
        TeamRecord& bowling = GameState::teams[static_cast<size_t>(GameState::BowlingTeamIndex)];
        bowling.players.resize(13);
        bowling.players[1].isKeeper = true;
        int n = 0;
        for (auto& team : GameState::teams)
            for (auto& p : team.players) {
                p.shortName = "P" + std::to_string(n);
                p.jersey = std::to_string(n++);
            }
        GameState::CurrentBowlerIndex = 0;
        GameState::StrikerIndex = 0;
        GameState::NonStrikerIndex = 1;
        jerseys = engine->scene.jerseyTextureManager.get();
        ASSERT_NE(jerseys, nullptr);
    }
    static std::shared_ptr<Texture> Overlay(Renderer* r, int slot) {
        Material* m = r ? r->GetMaterial(slot) : nullptr;
        return m ? m->GetTexture("_OverlayMap") : nullptr;
    }
    std::shared_ptr<Texture> Bowling(int slot) const {
        return jerseys->bowlingTeamJerseys.at(slot);
    }
    std::shared_ptr<Texture> Batting(int slot) const {
        return jerseys->battingTeamJerseys.at(slot);
    }
    JerseyTextureManager* jerseys = nullptr;
};

TEST_F(TeamKitsTest, BowlerAndKeeperFirstThenTheFieldersTakeTheNextSlotsInSquadOrder) {
    engine->GenerateJerseyTextures();
    ASSERT_EQ(jerseys->bowlingTeamJerseys.size(), 13u);
    engine->UpdateBowlingSideJersey();
    EngineScene& s = engine->scene;
    EXPECT_EQ(Overlay(s.bowlerSkinRenderer, 1), Bowling(0));
    EXPECT_EQ(Overlay(s.fielder10SkinRenderer, 1), Bowling(0));
    EXPECT_EQ(Overlay(s.wicketKeeperSkinRenderer, 1), Bowling(1));
    // Nine fielders: slots 2 to 10; slots 11 and 12 are not on the field.
    for (int j = 0; j < 9; ++j)
        EXPECT_EQ(Overlay(s.fieldersRenderer[static_cast<size_t>(j)], 0), Bowling(j + 2)) << j;

    // A new bowler from the middle of the squad: his slot is skipped, the keeper's too.
    GameState::CurrentBowlerIndex = 5;
    engine->UpdateBowlingSideJersey();
    EXPECT_EQ(Overlay(s.bowlerSkinRenderer, 1), Bowling(5));
    const int expected[] = {0, 2, 3, 4, 6, 7, 8, 9, 10};
    for (int j = 0; j < 9; ++j)
        EXPECT_EQ(Overlay(s.fieldersRenderer[static_cast<size_t>(j)], 0), Bowling(expected[j]))
            << j;
}

TEST_F(TeamKitsTest, TheBatsmanShowsTheNewStrikersJerseyAtTheNextBall) {
    engine->NewInnings();
    EngineScene& s = engine->scene;
    EXPECT_EQ(Overlay(s.batsmanSkinRenderer, 0), Batting(0));
    EXPECT_EQ(Overlay(s.runnerSkinRenderer, 0), Batting(1));
    GameState::StrikerIndex = 1;  // the batsmen crossed
    GameState::NonStrikerIndex = 0;
    Bowl();
    EXPECT_EQ(Overlay(s.batsmanSkinRenderer, 0), Batting(1));
    EXPECT_EQ(Overlay(s.runnerSkinRenderer, 0), Batting(0));
}

TEST_F(TeamKitsTest, EachSideWearsItsKitAndTheBowlersHairReplacesItOnTheHair) {
    GameState::teams[static_cast<size_t>(GameState::BattingTeamIndex)].abbr = "PAK";
    GameState::teams[static_cast<size_t>(GameState::BowlingTeamIndex)].abbr = "IND";
    auto* container = KitContainer::Instance();
    ASSERT_NE(container, nullptr);
    auto kit = [](const char* name) {
        auto t = std::make_shared<Texture2D>(4, 4, false);
        t->name = name;
        return t;
    };
    auto pak = kit("PAK"), ind = kit("IND");
    container->kits = {pak, ind};
    engine->UpdateTeamUniform();
    engine->UpdateBowlerHair();
    EngineScene& s = engine->scene;
    for (auto& m : s.batsmanSkinRenderer->materials)
        EXPECT_EQ(m->GetTexture("_BaseMap"), pak);
    for (auto& m : s.runnerSkinRenderer->materials)
        EXPECT_EQ(m->GetTexture("_BaseMap"), pak);
    for (Renderer* r : {s.wicketKeeperSkinRenderer.get(), s.fieldersRenderer[0].get(),
                        s.fieldersRenderer[8].get()})
        for (auto& m : r->materials)
            EXPECT_EQ(m->GetTexture("_BaseMap"), ind);
    EXPECT_EQ(s.bowlerSkinRenderer->GetMaterial(1)->GetTexture("_BaseMap"), ind);
    auto hair = s.bowlerSkinRenderer->GetMaterial(2)->GetTexture("_BaseMap");
    EXPECT_NE(hair, ind);
    EXPECT_NE(std::find(s.bowlerHairsSkins.begin(), s.bowlerHairsSkins.end(), hair),
              s.bowlerHairsSkins.end());
    EXPECT_EQ(s.fielder10SkinRenderer->GetMaterial(2)->GetTexture("_BaseMap"), hair);

    // Drawn at random: over a few calls the bowler gets more than one hair.
    std::set<Texture*> seen;
    for (int i = 0; i < 12; ++i) {
        engine->UpdateBowlerHair();
        seen.insert(s.bowlerSkinRenderer->GetMaterial(2)->GetTexture("_BaseMap").get());
    }
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(TeamKitsTest, MissingSlotsAndJerseysAreLoggedAndSkipped) {
    EngineScene& s = engine->scene;
    s.bowlerSkinRenderer->materials.resize(2);  // no hair slot
    LogCapture logs;
    engine->UpdateBowlerHair();
    EXPECT_EQ(logs.Count("Invalid jersey material index for bowler!"), 1);

    // A bowler index past the squad: logged, his figures keep what they wore.
    engine->GenerateJerseyTextures();
    engine->UpdateBowlingSideJersey();
    GameState::CurrentBowlerIndex = 40;
    logs.Clear();
    engine->UpdateBowlingSideJersey();
    EXPECT_EQ(Overlay(s.bowlerSkinRenderer, 1), Bowling(0));
    EXPECT_EQ(logs.Count("No jersey texture for the bowler (slot 40)"), 1);

    // Before any jerseys are made nothing is set and nothing is reported per ball.
    jerseys->battingTeamJerseys.clear();
    s.batsmanSkinRenderer->GetMaterial(0)->SetTexture("_OverlayMap", nullptr);
    logs.Clear();
    engine->ApplyTeamJerseys();
    EXPECT_EQ(Overlay(s.batsmanSkinRenderer, 0), nullptr);
    EXPECT_EQ(logs.Count(LogLevel::Warning), 0);
}

}  // namespace
