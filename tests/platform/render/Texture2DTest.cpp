// Texture2D pixels, reading back the active render texture (headless: the colour its camera
// cleared it to), clipping at the edges, and loading an image file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "support/RuntimeTest.h"

namespace {

class Texture2DTest : public RuntimeTest {
protected:
    void TearDown() override {
        RenderTexture::SetActive(nullptr);
        RuntimeTest::TearDown();
    }
};

TEST_F(Texture2DTest, PixelsSetAndReadBackWithEdgesHandled) {
    Texture2D t(4, 3);
    EXPECT_EQ(t.width(), 4);
    EXPECT_EQ(t.height(), 3);
    t.SetPixel(1, 2, Color{1, 0.5f, 0, 1});
    Color c = t.GetPixel(1, 2);
    EXPECT_NEAR(c.r, 1, 1e-6);
    EXPECT_NEAR(c.g, 128 / 255.0f, 1e-6);
    // Writes outside are ignored; reads outside take the nearest edge pixel.
    t.SetPixel(-1, 0, Color::red());
    t.SetPixel(4, 0, Color::red());
    EXPECT_EQ(t.GetPixel(9, 9), t.GetPixel(3, 2));
    EXPECT_EQ(t.GetPixel(-5, 2), t.GetPixel(0, 2));
    // Values beyond 0..1 are clamped, not wrapped.
    t.SetPixel(0, 0, Color{2, -1, 0.5f, 1});
    EXPECT_EQ(t.GetPixels32()[0], (Color32{255, 0, 128, 255}));
    uint64_t v = t.version();
    t.Apply();
    EXPECT_GT(t.version(), v);
    EXPECT_FALSE(t.SetPixels32(std::vector<Color32>(5)));
    EXPECT_TRUE(t.SetPixels32(std::vector<Color32>(12, Color32{1, 2, 3, 4})));
    EXPECT_EQ(t.GetPixels32()[11], (Color32{1, 2, 3, 4}));
}

TEST_F(Texture2DTest, ReadPixelsCopiesTheRenderedTarget) {
    auto rt = std::make_shared<RenderTexture>(8, 8);
    auto* go = GameObject::Create("JerseyCamera");
    auto* cam = go->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color{0, 1, 0, 1};
    cam->targetTexture = rt;
    uint64_t before = rt->version();
    cam->Render();
    EXPECT_GT(rt->version(), before);

    Texture2D tex(8, 8, false);
    tex.Fill(Color::black());
    RenderTexture::SetActive(rt);
    tex.ReadPixels(Rect(0, 0, 8, 8), 0, 0);
    tex.Apply();
    EXPECT_EQ(tex.GetPixels32()[0], (Color32{0, 255, 0, 255}));
    EXPECT_EQ(tex.GetPixels32()[63], (Color32{0, 255, 0, 255}));
}

TEST_F(Texture2DTest, ReadPixelsClipsToBothTextures) {
    auto rt = std::make_shared<RenderTexture>(4, 4);
    rt->clearedColor = Color::white();
    RenderTexture::SetActive(rt);
    Texture2D tex(4, 4, false);
    tex.Fill(Color::black());
    // Half the rectangle lies outside the source, and the destination is offset.
    tex.ReadPixels(Rect(2, 2, 4, 4), 1, 1);
    const auto& px = tex.GetPixels32();
    auto at = [&](int x, int y) { return px[static_cast<size_t>(y) * 4 + x]; };
    EXPECT_EQ(at(0, 0), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(at(1, 1), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(at(2, 2), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(at(3, 3), (Color32{0, 0, 0, 255}));  // beyond the source's 2 x 2 that remain
    // A rectangle wholly outside changes nothing and does not crash.
    tex.ReadPixels(Rect(-100, -100, 10, 10), 0, 0);
    tex.ReadPixels(Rect(0, 0, 4, 4), 50, 50);
    EXPECT_EQ(at(0, 0), (Color32{0, 0, 0, 255}));
}

TEST_F(Texture2DTest, ReadPixelsWithoutActiveTargetLogs) {
    LogCapture log;
    Texture2D tex(2, 2);
    tex.Fill(Color::red());
    tex.ReadPixels(Rect(0, 0, 2, 2), 0, 0);
    EXPECT_TRUE(log.Contains("no active render texture"));
    EXPECT_EQ(tex.GetPixel(0, 0), Color::red());
}

TEST_F(Texture2DTest, LoadsImageFilesBottomRowFirstAndRejectsJunk) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "cricket-texture-test";
    fs::create_directories(dir);
    // A 1 x 2 PNG: top pixel red, bottom pixel blue.
    const unsigned char png[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
        0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00,
        0x00, 0x16, 0xe3, 0x21, 0x70, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78,
        0x9c, 0x63, 0xf8, 0xcf, 0x00, 0x02, 0xff, 0x01, 0x08, 0x00, 0x01, 0xff, 0xd9, 0x90,
        0xbb, 0x35, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    {
        std::ofstream(dir / "two.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png), sizeof png);
        std::ofstream(dir / "junk.png") << "not a picture";
    }
    auto tex = Texture2D::LoadFile((dir / "two.png").string());
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->width(), 1);
    EXPECT_EQ(tex->height(), 2);
    EXPECT_EQ(tex->GetPixels32()[0], (Color32{0, 0, 255, 255}));  // bottom row: blue
    EXPECT_EQ(tex->GetPixels32()[1], (Color32{255, 0, 0, 255}));  // top row: red
    LogCapture log;
    EXPECT_EQ(Texture2D::LoadFile((dir / "junk.png").string()), nullptr);
    EXPECT_EQ(Texture2D::LoadFile((dir / "absent.png").string()), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    fs::remove_all(dir);
}

// Rectangles far outside either texture, or NaN, copy only what lies inside both: no integer
// overflows on the way, and a rectangle larger than the source still copies all of it.
TEST_F(Texture2DTest, ReadPixelsWithHugeOrNaNRectanglesCopiesOnlyWhatOverlaps) {
    auto rt = std::make_shared<RenderTexture>(4, 4);
    rt->clearedColor = Color::white();
    RenderTexture::SetActive(rt);
    Texture2D tex(4, 4, false);
    const Color32 black{0, 0, 0, 255}, white{255, 255, 255, 255};
    auto count = [&](Color32 c) {
        return std::count(tex.GetPixels32().begin(), tex.GetPixels32().end(), c);
    };
    struct Read {
        Rect source;
        int destX, destY;
        long whitePixels;
    };
    const int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    for (Read r :
         {Read{Rect(0, 0, 3e9f, 3e9f), 0, 0, 16}, Read{Rect(-2e9f, 0, 4e9f, 4), 0, 0, 0},
          Read{Rect(-3e9f, -3e9f, 6e9f, 6e9f), 0, 0, 0},
          Read{Rect(-3e9f, -3e9f, 6e9f, 6e9f), kMin, kMin, 0}, Read{Rect(0, 0, 4, 4), kMin, 0, 0},
          Read{Rect(0, 0, 4, 4), kMax, kMax, 0}, Read{Rect(2, 2, 1e30f, 1e30f), kMin + 1, -1, 0},
          Read{Rect(NAN, 0, 4, 4), 0, 0, 0}, Read{Rect(0, 0, NAN, INFINITY), 0, 0, 0},
          Read{Rect(0, 0, -INFINITY, 4), 0, 0, 0}}) {
        tex.Fill(Color::black());
        tex.ReadPixels(r.source, r.destX, r.destY);
        EXPECT_EQ(count(white), r.whitePixels) << r.source.x << " " << r.source.width;
        EXPECT_EQ(count(white) + count(black), 16);
    }
}

// A size no texture can have is capped (logged), never an allocation that fails; an image file
// larger than that is refused before it is decoded.
TEST_F(Texture2DTest, HugeTexturesAreCappedAndHugeImagesRefused) {
    LogCapture log;
    Texture2D huge(1 << 20, 1 << 20, false);
    EXPECT_LE(huge.width(), Texture::maxSize);
    EXPECT_LE(huge.height(), Texture::maxSize);
    EXPECT_EQ(huge.GetPixels32().size(), static_cast<size_t>(huge.width()) * huge.height());
    RenderTexture target(1 << 20, 16);
    EXPECT_EQ(target.width(), Texture::maxSize);
    EXPECT_EQ(target.height(), 16);
    EXPECT_GE(log.Count(LogLevel::Warning), 2);
    Texture2D none(0, -3);
    EXPECT_EQ(none.width(), 1);
    EXPECT_EQ(none.height(), 1);

    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "cricket-texture-huge-test";
    fs::create_directories(dir);
    // A grey PNG 9000 pixels wide and 1 high.
    const unsigned char png[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
        0x52, 0x00, 0x00, 0x23, 0x28, 0x00, 0x00, 0x00, 0x01, 0x08, 0x00, 0x00, 0x00, 0x00, 0x96,
        0x48, 0x5a, 0x99, 0x00, 0x00, 0x00, 0x1f, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0xed, 0xc1,
        0x01, 0x01, 0x00, 0x00, 0x00, 0x01, 0x20, 0xd3, 0x4d, 0x37, 0x44, 0x95, 0x02, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0xc0, 0x81, 0x01, 0x99, 0x91, 0x95, 0x00, 0x59, 0x14, 0x6b,
        0x30, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    std::ofstream(dir / "wide.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png), sizeof png);
    EXPECT_EQ(Texture2D::LoadFile((dir / "wide.png").string()), nullptr);
    EXPECT_TRUE(log.Contains("too large"));
    fs::remove_all(dir);
}

}  // namespace
