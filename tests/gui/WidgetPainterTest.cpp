// Widgets as the window draws them: a scene of images and labels run through the real backend
// for a few frames, its screenshot read back and checked where each widget should be.
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "support/RuntimeTest.h"

namespace {

namespace fs = std::filesystem;

// A screenshot decoded to packed RGB, rows from the top, so pixel (i, j) starts at byte (j * width
// + i) * 3. The region helpers index without checks: the pixels must be loaded and the region must
// lie inside the image.
struct Shot {
    int width = 0, height = 0;
    // stb allocates the buffer, so stb's own free function releases it. The deleter is a plain
    // function pointer and has to be supplied here, even while the pointer is null.
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};
    // Mean colour of a region, top-left origin, as 0..255 per channel.
    Color Mean(int x, int y, int w, int h) const {
        double sum[3] = {0, 0, 0};
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                for (int c = 0; c < 3; ++c)
                    sum[c] += pixels.get()[(static_cast<size_t>(j) * width + i) * 3 + c];
        // The count is a double so that the divisions below keep their fractions; the region must
        // not be empty.
        double n = static_cast<double>(w) * h;
        return {float(sum[0] / n), float(sum[1] / n), float(sum[2] / n)};
    }
    // The darkest red value in a region.
    int DarkestRed(int x, int y, int w, int h) const {
        int darkest = 255;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                darkest =
                    std::min<int>(darkest, pixels.get()[(static_cast<size_t>(j) * width + i) * 3]);
        return darkest;
    }
    // Counts the different RGB values in a region. A flat fill gives 1, while antialiased text
    // gives many blends of glyph and background.
    int Distinct(int x, int y, int w, int h) const {
        std::set<unsigned> seen;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) {
                const unsigned char* p = pixels.get() + (static_cast<size_t>(j) * width + i) * 3;
                // Packs the three bytes into one key, so (255, 128, 0) becomes 0xFF8000.
                seen.insert(unsigned(p[0]) << 16 | unsigned(p[1]) << 8 | p[2]);
            }
        return static_cast<int>(seen.size());
    }
};

void ExpectColour(const Color& mean, float r, float g, float b, const char* what) {
    EXPECT_NEAR(mean.r, r, 12) << what;
    EXPECT_NEAR(mean.g, g, 12) << what;
    EXPECT_NEAR(mean.b, b, 12) << what;
}

class WidgetPainterTest : public RuntimeTest {
protected:
    void SetUp() override {
        // The skip leaves SetUp before dir is set, and TearDown relies on that.
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        RuntimeTest::SetUp();
        // The process id keeps test processes running at the same time out of each other's files.
        dir = fs::temp_directory_path() / ("cricket-widgets-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Widget() parents to this object, so it has to exist before a test body adds anything.
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override {
        // An empty dir means SetUp skipped: the base was not set up and there is nothing to
        // remove.
        if (dir.empty()) return;
        fs::remove_all(dir);
        unsetenv("SDL_AUDIODRIVER");
        RuntimeTest::TearDown();
    }
    // A widget stretched over the fraction (x0, y0)-(x1, y1) of the canvas (y up).
    GameObject* Widget(const char* name, Vector2 min, Vector2 max) {
        GameObject* g = GameObject::Create(name, canvas->transform);
        auto* rt = g->AddComponent<RectTransform>();
        rt->anchorMin = min;
        rt->anchorMax = max;
        // With no extra size the rect is exactly its anchor box. On a 1280x720 canvas (0.25,
        // 0.5)-(0.75, 1) covers x 320 to 960 and, counted from the top, rows 0 to 360.
        rt->sizeDelta = {0, 0};
        return g;
    }
    Shot Run(int frames) {
        const fs::path file = dir / "shot.png";
        // ASSERT macros need a void function, so failures here are only recorded and the caller
        // must check pixels before using the shot.
        EXPECT_EQ(SdlBackend::Run(frames, file.string()), 0);
        Shot s;
        int channels = 0;
        // The last argument forces three channels whatever the file holds, which the * 3 indexing
        // in Shot depends on.
        s.pixels.reset(stbi_load(file.string().c_str(), &s.width, &s.height, &channels, 3));
        EXPECT_TRUE(s.pixels) << "no screenshot";
        return s;
    }

    fs::path dir;
    GameObject* canvas = nullptr;
};

TEST_F(WidgetPainterTest, ImagesAndLabelsLandWhereTheirRectsAre) {
    Widget("Red", {0, 0}, {0.25f, 1})->AddComponent<Image>()->color = {1, 0, 0, 1};
    auto* half = Widget("HalfGreen", {0.75f, 0}, {1, 0.5f})->AddComponent<Image>();
    half->color = {0, 1, 0, 0.5f};  // over the sky: half the sky, half green
    auto* title = Widget("Title", {0.25f, 0.5f}, {0.75f, 1})->AddComponent<Text>();
    title->text = "Cricket <b>Test</b> <i>Match</i>";
    title->fontSize = 60;
    title->alignment = TextAnchor::MiddleCenter;
    title->color = Color::black();

    Shot s = Run(3);
    ASSERT_TRUE(s.pixels);
    // The regions below are fixed pixel positions, so they mean nothing at another size.
    ASSERT_EQ(s.width, SdlBackend::defaultWidth);
    ASSERT_EQ(s.height, SdlBackend::defaultHeight);
    ExpectColour(s.Mean(10, 10, 300, 700), 255, 0, 0, "red panel on the left quarter");
    // Bottom-right quarter: green at half alpha over the sky clear colour.
    Color sky = s.Mean(400, 600, 400, 100);
    // Half of green's 255 is the 127.5; the other half of each channel comes from the sky,
    // measured in a part of the picture that no widget covers.
    ExpectColour(s.Mean(970, 370, 300, 340), sky.r * 0.5f, sky.g * 0.5f + 127.5f, sky.b * 0.5f,
                 "half-transparent green");
    // The label: dark antialiased glyphs in the upper middle, nothing in the lower middle.
    EXPECT_GT(s.Distinct(330, 100, 620, 160), 20) << "no text drawn";
    // Glyph edges blend with the background, so only the solid inside of a letter gets this dark.
    EXPECT_LT(s.DarkestRed(330, 100, 620, 160), 30) << "the label is black";
    EXPECT_LE(s.Distinct(330, 500, 620, 100), 2);
}

TEST_F(WidgetPainterTest, SpritesShowTheirImageTopSideUp) {
    // A 4x4 image, green on top and blue below.
    unsigned char px[4 * 4 * 4];
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            unsigned char* p = px + (y * 4 + x) * 4;
            // Rows 0 and 1 are opaque green, rows 2 and 3 opaque blue.
            p[0] = 0, p[1] = y < 2 ? 255 : 0, p[2] = y < 2 ? 0 : 255, p[3] = 255;
        }
    const fs::path png = dir / "flag.png";
    // The final 16 is the row stride in bytes: 4 pixels of 4 bytes.
    ASSERT_TRUE(stbi_write_png(png.string().c_str(), 4, 4, 4, px, 16));
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "flag";
    sprite->texturePath = "flag";
    sprite->file = png;
    Widget("Flag", {0, 0}, {0.5f, 1})->AddComponent<Image>()->sprite = sprite;
    // A copy, so that changing its file leaves the flag's sprite as it was.
    auto missing = std::make_shared<Sprite>(*sprite);
    missing->file = dir / "absent.png";
    auto* tinted = Widget("Missing", {0.5f, 0}, {1, 1})->AddComponent<Image>();
    tinted->sprite = missing;
    tinted->color = {1, 1, 0, 1};

    Shot s = Run(2);
    ASSERT_TRUE(s.pixels);
    // Stretched over 720 rows, each image row is 180 tall and the colours meet at 360. Smooth
    // scaling could mix them only between the row centres at 270 and 450, and the samples stop at
    // 240 and start again at 480.
    ExpectColour(s.Mean(100, 40, 400, 200), 0, 255, 0, "the image's top half");
    ExpectColour(s.Mean(100, 480, 400, 200), 0, 0, 255, "the image's bottom half");
    ExpectColour(s.Mean(700, 100, 500, 500), 255, 255, 0, "a missing image draws tinted");
}

}  // namespace
