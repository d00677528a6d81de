// Material properties by name, the kit texture taking over the main texture, copies that do
// not share values, and a missing texture asset.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Debug.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"

TEST(MaterialTest, PropertiesByNameWithDefaults) {
    Material m(Color{0.2f, 0.4f, 0.6f});
    EXPECT_EQ(m.color(), (Color{0.2f, 0.4f, 0.6f}));
    EXPECT_EQ(m.GetColor("_Color"), m.color());
    EXPECT_FALSE(m.HasProperty("_MirrorX"));
    EXPECT_EQ(m.GetFloat("_MirrorX"), 0.0f);
    EXPECT_EQ(m.GetColor("_Tint"), Color::white());
    EXPECT_EQ(m.GetTexture("_OverlayMap"), nullptr);
    m.SetFloat("_MirrorX", 1);
    EXPECT_TRUE(m.HasProperty("_MirrorX"));
    EXPECT_EQ(m.GetFloat("_MirrorX"), 1.0f);
    m.SetFloat("_MirrorX", 0);
    EXPECT_EQ(m.GetFloat("_MirrorX"), 0.0f);
}

TEST(MaterialTest, KitTextureWinsOverMainTexture) {
    Material m;
    auto main = std::make_shared<Texture2D>(2, 2);
    auto kit = std::make_shared<Texture2D>(4, 4);
    m.SetMainTexture(main);
    EXPECT_EQ(m.mainTexture(), main);
    m.SetTexture("_BaseMap", kit);
    EXPECT_EQ(m.mainTexture(), kit);
    // A none kit (no team match) leaves the base map empty, and the main texture shows again.
    m.SetTexture("_BaseMap", nullptr);
    EXPECT_EQ(m.mainTexture(), main);
}

TEST(MaterialTest, CloneHasItsOwnValues) {
    Material m(Color::red());
    m.SetFloat("_MirrorX", 1);
    m.mainTextureOffset = {0.5f, 0};
    auto copy = m.Clone();
    copy->SetFloat("_MirrorX", 0);
    copy->SetColor(Color::blue());
    EXPECT_EQ(m.GetFloat("_MirrorX"), 1.0f);
    EXPECT_EQ(m.color(), Color::red());
    EXPECT_EQ(copy->mainTextureOffset, (Vector2{0.5f, 0}));
}

TEST(MaterialTest, MissingTextureAssetLogsAndStaysUntextured) {
    LogCapture log;
    Material m;
    m.SetMainTexture(std::string_view("Textures/NoSuchPicture"));
    EXPECT_EQ(m.mainTexture(), nullptr);
    EXPECT_EQ(m.mainTexturePath(), "Textures/NoSuchPicture");
    EXPECT_TRUE(log.Contains("NoSuchPicture"));
    // Paths leaving the assets folder are never opened.
    m.SetMainTexture(std::string_view("../../etc/passwd"));
    EXPECT_EQ(m.mainTexture(), nullptr);
}
