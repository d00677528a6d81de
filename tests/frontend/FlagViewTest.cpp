// Flags on the panels: the scene's picture of the team when it has one, else the abbreviation on
// a tile of the team's colour.
#include "frontend/FlagView.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "state/FlagManager.h"
#include "state/Records.h"
#include "support/RuntimeTest.h"

namespace {

// Builds a FlagView by hand from an image and a label, and gives FlagManager one picture, named
// PAK. Show then goes one of two ways: an abbreviation that finds a picture shows it with an empty
// label, another gets a plain coloured tile with its letters. FlagManager's state outlives a test,
// so it is reset before and after each one.
class FlagViewTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        FlagManager::ResetForTests();
        view.tile = GameObject::Create("Tile")->AddComponent<Image>();
        view.label = GameObject::Create("Label")->AddComponent<Text>();
        auto* flags = GameObject::Create("Flags")->AddComponent<FlagManager>();
        pak = Sprite::Solid(Color::green(), "PAK");
        flags->flags = {pak};
        // The index is made from the list, so the list must be filled first.
        flags->IndexFlags();
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        FlagManager::ResetForTests();
    }
    FlagView view;
    std::shared_ptr<Sprite> pak;
};

TEST_F(FlagViewTest, ATeamWithAPictureShowsItInAnyLetterCase) {
    TeamRecord team;
    team.abbr = "pak";
    team.color = "0B6E3A";
    view.Show(team);
    EXPECT_EQ(view.tile->sprite, pak);
    // White leaves the picture's own colours alone; the team's green must not tint it.
    EXPECT_EQ(view.tile->color, Color::white());
    EXPECT_EQ(view.label->text, "");
}

TEST_F(FlagViewTest, OthersGetATileOfTheirColourWithTheAbbreviation) {
    struct Case {
        const char* colour;
        Color tile;
    };
    // Hex pairs become channels: 1F is 31, 4F is 79, A3 is 163, each over 255. The leading # is
    // optional, and an empty colour gets the same dark blue as white.
    const Case cases[] = {
        {"1F4FA3", {31 / 255.0f, 79 / 255.0f, 163 / 255.0f, 1}},
        {"#1F4FA3", {31 / 255.0f, 79 / 255.0f, 163 / 255.0f, 1}},
        // White, the leagues' default, would hide the white abbreviation.
        {"FFFFFF", {0.11f, 0.25f, 0.48f, 1}},
        {"", {0.11f, 0.25f, 0.48f, 1}},
    };
    view.tile->sprite = pak;  // what an earlier team left
    for (const Case& c : cases) {
        view.Show("NPT", c.colour);
        EXPECT_EQ(view.tile->sprite, nullptr) << c.colour;
        EXPECT_NEAR(view.tile->color.r, c.tile.r, 1e-4f) << c.colour;
        EXPECT_NEAR(view.tile->color.b, c.tile.b, 1e-4f) << c.colour;
        EXPECT_EQ(view.label->text, "NPT");
    }
}

}  // namespace
