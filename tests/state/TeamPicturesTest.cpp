// Team colours as the kits and jerseys read them, and the kit and flag look-ups by abbreviation.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Sprite.h"
#include "state/FlagManager.h"
#include "state/KitContainer.h"
#include "state/TeamColour.h"
#include "support/RuntimeTest.h"

namespace {

TEST(TeamColourTest, ReadsTheListsColoursWithAndWithoutAHash) {
    // The last field says whether the text must log a warning. A missing or empty colour is white
    // without one, while unreadable text is white with one.
    struct Case {
        std::optional<std::string> text;
        Color expected;
        bool warns;
    };
    // Pairs of hex digits are divided by 255: "0B6E3A" gives 11, 110 and 58, with alpha 1. A
    // fourth pair sets alpha, so "80" becomes 128/255.
    const Case cases[] = {
        {"0B6E3A", {11 / 255.0f, 110 / 255.0f, 58 / 255.0f, 1}, false},
        {"#0B6E3A", {11 / 255.0f, 110 / 255.0f, 58 / 255.0f, 1}, false},
        {"FFFFFF", Color::white(), false},  // the leagues' default
        {"ffffff", Color::white(), false},
        {"#FF000080", {1, 0, 0, 128 / 255.0f}, false},
        {"red", Color::red(), false},
        {std::nullopt, Color::white(), false},
        {"", Color::white(), false},
        {"GREENISH", Color::white(), true},
        {"12345", Color::white(), true},
    };
    for (const Case& c : cases) {
        // Made anew in each round, so that a warning from an earlier colour is not counted again.
        LogCapture logs;
        const Color got = TeamColour::Parse(c.text);
        const std::string what = c.text.value_or("(none)");
        EXPECT_NEAR(got.r, c.expected.r, 1e-4f) << what;
        EXPECT_NEAR(got.g, c.expected.g, 1e-4f) << what;
        EXPECT_NEAR(got.b, c.expected.b, 1e-4f) << what;
        EXPECT_NEAR(got.a, c.expected.a, 1e-4f) << what;
        EXPECT_EQ(logs.Count(LogLevel::Warning), c.warns ? 1 : 0) << what;
    }
}

class TeamLookUpTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // Both look-ups are reached through a static Instance(), which would otherwise carry over
        // between tests.
        KitContainer::ResetForTests();
        FlagManager::ResetForTests();
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        KitContainer::ResetForTests();
        FlagManager::ResetForTests();
    }
    // The tests compare pointers and names only, so the size and content of the picture do not
    // matter.
    static std::shared_ptr<Texture> Kit(const char* name) {
        auto t = std::make_shared<Texture2D>(4, 4, false);
        t->name = name;
        return t;
    }
    static std::shared_ptr<Sprite> Flag(const char* name) {
        return Sprite::Solid(Color::white(), name);
    }
};

TEST_F(TeamLookUpTest, KitsMatchTheirUpperCasedNameExactly) {
    auto* kits = GameObject::Create("Kits")->AddComponent<KitContainer>();
    auto pak = Kit("PAK"), ind = Kit("Ind"), secondPak = Kit("pak");
    // The array is filled after the component was added and the search still finds the kits, so
    // they need not be in place at creation, unlike the flags in the next test. Upper-cased, the
    // third kit is also "PAK", but the first match wins.
    kits->kits = {pak, ind, secondPak};
    ASSERT_EQ(KitContainer::Instance(), kits);
    EXPECT_EQ(kits->SearchByName("PAK"), pak);      // the first in array order
    EXPECT_EQ(kits->SearchByName("IND"), ind);      // the kit's name is upper-cased
    EXPECT_EQ(kits->SearchByName("pak"), nullptr);  // the argument is not
    EXPECT_EQ(kits->SearchByName("AUS"), nullptr);
    EXPECT_EQ(kits->SearchByName(""), nullptr);
}

TEST_F(TeamLookUpTest, FlagsMatchInAnyCaseAndTheLaterOfTwoNamesWins) {
    auto* go = GameObject::Create("Flags");
    go->SetActive(false);  // so the index is built at creation, with the pictures set
    auto* flags = go->AddComponent<FlagManager>();
    auto pak = Flag("PAK"), ind = Flag("Ind"), laterInd = Flag("IND");
    // Must come before SetActive(true): the index is built at that moment, and pictures set later
    // would not be in it.
    flags->flags = {pak, ind, laterInd};
    go->SetActive(true);
    ASSERT_EQ(FlagManager::Instance(), flags);
    EXPECT_EQ(flags->SearchByName("pak"), pak);
    EXPECT_EQ(flags->SearchByName("PaK"), pak);
    // "Ind" and "IND" fall on the same index entry, and the later picture overwrites the earlier
    // one.
    EXPECT_EQ(flags->SearchByName("ind"), laterInd);
    EXPECT_EQ(flags->SearchByName("AUS"), nullptr);
    // Three pictures, two entries, because the two spellings share one.
    EXPECT_EQ(flags->flagsByName.size(), 2u);
}

}  // namespace
