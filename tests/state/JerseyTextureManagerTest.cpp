// The jersey backs made at an innings start: one per squad player of each side, lettered with
// the player's name and number, owned by the maker and replaced whole at the next innings.
#include "state/JerseyTextureManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Text.h"
#include "scenes/TeamPictures.h"
#include "state/GameState.h"
#include "support/RuntimeTest.h"

namespace {

class JerseyTextureManagerTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        GameState::Reset();
        GameState::teams.assign(2, TeamRecord{});
        Squad(0, 11, "0B6E3A");
        Squad(1, 13, "FFFFFF");
        GameState::BattingTeamIndex = 0;
        GameState::BowlingTeamIndex = 1;
        jerseys = TeamPictures::AddJerseys(nullptr);
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        GameState::teams.clear();
        RenderTexture::SetActive(nullptr);
    }
    static void Squad(int team, int size, const char* colour) {
        TeamRecord& t = GameState::teams[static_cast<size_t>(team)];
        t.color = colour;
        t.players.resize(static_cast<size_t>(size));
        for (int i = 0; i < size; ++i) {
            t.players[static_cast<size_t>(i)].shortName = "Player" + std::to_string(i);
            t.players[static_cast<size_t>(i)].jersey = std::to_string(10 + i);
        }
    }
    static int Inked(const Texture2D& t) {
        int n = 0;
        for (const auto& p : t.GetPixels32())
            n += p.a > 0;
        return n;
    }
    JerseyTextureManager* jerseys = nullptr;
};

TEST_F(JerseyTextureManagerTest, OneLetteredJerseyPerSquadPlayerOfEachSide) {
    LogCapture logs;
    jerseys->GenerateJerseyTextures();
    ASSERT_EQ(jerseys->battingTeamJerseys.size(), 11u);
    ASSERT_EQ(jerseys->bowlingTeamJerseys.size(), 13u);  // the whole squad, not only eleven
    const Texture2D& first = *jerseys->bowlingTeamJerseys[0];
    EXPECT_EQ(first.width(), JerseyTextureManager::defaultWidth);
    EXPECT_FALSE(first.mipmaps());
    // The name and number are drawn, the rest of the back stays clear for the shirt.
    const int inked = Inked(first);
    EXPECT_GT(inked, 100);
    EXPECT_LT(inked, first.width() * first.height() / 2);
    // Different players, different backs; the labels carry the last player's texts.
    EXPECT_NE(first.GetPixels32(), jerseys->bowlingTeamJerseys[12]->GetPixels32());
    EXPECT_EQ(jerseys->numberText->text, "20");
    EXPECT_EQ(jerseys->nameText->text, "PLAYER10");
    EXPECT_EQ(logs.Count("Jersey Color: 0B6E3A"), 1);
    EXPECT_EQ(logs.Count("Jersey Color: FFFFFF"), 1);
    // The league default "FFFFFF" letters in white ringed dark (transparent black ink would be
    // ringed white, with nothing dark on the back).
    int white = 0, dark = 0;
    for (const auto& p : first.GetPixels32()) {
        white += p == Color32{255, 255, 255, 255};
        dark += p.a == 255 && p.r < 40 && p.g < 40 && p.b < 40;
    }
    EXPECT_GT(white, 0);
    EXPECT_GT(dark, 0);
}

TEST_F(JerseyTextureManagerTest, ANewInningsReplacesTheTexturesAndFreesTheOldOnes) {
    jerseys->GenerateJerseyTextures();
    std::vector<std::weak_ptr<Texture2D>> old;
    for (const auto& t : jerseys->bowlingTeamJerseys)
        old.push_back(t);
    for (const auto& t : jerseys->battingTeamJerseys)
        old.push_back(t);
    std::swap(GameState::BattingTeamIndex, GameState::BowlingTeamIndex);
    jerseys->GenerateJerseyTextures();
    // Rebuilt for the new sides, not swapped.
    EXPECT_EQ(jerseys->bowlingTeamJerseys.size(), 11u);
    EXPECT_EQ(jerseys->battingTeamJerseys.size(), 13u);
    for (const auto& w : old)
        EXPECT_TRUE(w.expired());
}

TEST_F(JerseyTextureManagerTest, TheActiveTargetAndTheHolderArePutBackOnEveryPath) {
    auto before = std::make_shared<RenderTexture>(8, 8);
    RenderTexture::SetActive(before);
    jerseys->GenerateJerseyTextures();
    EXPECT_EQ(RenderTexture::active(), before);
    EXPECT_FALSE(jerseys->Holder->activeSelf());

    // Sides missing from the list: nothing made, logged, and still put back.
    GameState::BowlingTeamIndex = 7;
    LogCapture logs;
    jerseys->GenerateJerseyTextures();
    EXPECT_TRUE(jerseys->bowlingTeamJerseys.empty());
    EXPECT_EQ(logs.Count(LogLevel::Warning), 1);
    EXPECT_EQ(RenderTexture::active(), before);
    EXPECT_FALSE(jerseys->Holder->activeSelf());
}

}  // namespace
