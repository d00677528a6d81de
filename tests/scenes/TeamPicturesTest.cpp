// The pictures the scenes make of teams: a flag for every team the game ships, and a kit for
// every loaded team that tells the two sides apart.
#include "scenes/TeamPictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Texture2D.h"
#include "state/FlagManager.h"
#include "state/GameState.h"
#include "state/KitContainer.h"
#include "state/LoadTeamData.h"
#include "support/RuntimeTest.h"
#include "support/TempDataDir.h"

namespace {

// Loads the team lists through LoadTeamData, looks up a flag and a kit for each team by its
// abbreviation, and then checks the colours of single kits. GameState::teams carries the loaded
// teams from the loader to the checks. That list, the flag manager and the kit container outlive a
// single test, so the fixture clears them afterwards and drops the data folder last.
class TeamPicturesTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        dataDir = std::make_unique<TempDataDir>();
        GameState::Reset();
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        GameState::teams.clear();
        FlagManager::ResetForTests();
        KitContainer::ResetForTests();
        dataDir.reset();
    }
    std::unique_ptr<TempDataDir> dataDir;
};

TEST_F(TeamPicturesTest, EveryShippedTeamHasAFlagAndAKit) {
    FlagManager* flags = TeamPictures::AddFlags(nullptr);
    auto* loader = GameObject::Create("Loader")->AddComponent<LoadTeamData>();
    struct List {
        const char* schedule;  // "" for the world cup
        LeagueCountry country;
    };
    const List lists[] = {{"", LeagueCountry::PAK},
                          {"Schedule/PSLMatches", LeagueCountry::PAK},
                          {"Schedule/IPLMatches", LeagueCountry::IND},
                          {"Schedule/BPLMatches", LeagueCountry::BAN}};
    int teams = 0;
    for (const List& list : lists) {
        SCOPED_TRACE(*list.schedule ? list.schedule : "world cup");
        // Emptied for each list, so the minimum size below and the running total count only the
        // teams just loaded.
        GameState::teams.clear();
        GameState::leagueCountry = list.country;
        if (*list.schedule)
            loader->LoadLeagueTeams(list.schedule);
        else
            loader->LoadWorldCupTeams();
        ASSERT_GE(GameState::teams.size(), 6u);
        // Kits are rebuilt for each list, while the one set of flags made before the loop has to
        // serve all four.
        KitContainer::ResetForTests();
        KitContainer* kits = TeamPictures::AddKits(nullptr);
        for (const TeamRecord& team : GameState::teams) {
            const std::string abbr = team.abbr.value_or("");
            EXPECT_NE(flags->SearchByName(abbr), nullptr) << abbr;
            EXPECT_NE(kits->SearchByName(abbr), nullptr) << abbr;
            ++teams;
        }
    }
    // A sum over the four lists, so a lost team is noticed even where a list still has its six.
    EXPECT_EQ(teams, 37);
}

TEST_F(TeamPicturesTest, AKitStandsOutFromItsShirtOnDarkAndLightColours) {
    for (Color colour : {Color{0.04f, 0.43f, 0.23f}, Color{0.95f, 0.76f, 0.18f}, Color::white()}) {
        const PlayerKit kit = TeamPictures::KitFor(colour);
        EXPECT_EQ(kit.shirt, colour);
        const float shirt = kit.shirt.r + kit.shirt.g + kit.shirt.b;
        const float trim = kit.trim.r + kit.trim.g + kit.trim.b;
        // Sums run from 0 to 3. The dark green adds up to 0.70, so its trim must exceed 1.60; the
        // yellow gives 1.89 and needs a trim below 0.99 or above 2.79; white gives 3 and needs one
        // below 2.1.
        EXPECT_GT(std::abs(shirt - trim), 0.9f);
    }
}

}  // namespace
