// The stadium screen's third-umpire pictures: each verdict on its own colour band, its words
// written in white inside the frame (none cut at the edges), and the two apart at a glance.
#include <gtest/gtest.h>

#include "platform/render/Texture2D.h"
#include "scenes/GroundTextures.h"

namespace {

using Verdict = GroundTextures::Verdict;

bool IsWhite(const Color& c) {
    return c.r > 0.95f && c.g > 0.95f && c.b > 0.95f;
}

TEST(GroundTexturesTest, EachVerdictIsWrittenOnItsOwnBand) {
    struct Case {
        Verdict verdict;
        int minInk;
    } cases[] = {{Verdict::pending, 200}, {Verdict::notOut, 200}, {Verdict::out, 150}};
    std::vector<Color> bands;
    for (const Case& c : cases) {
        auto tex = GroundTextures::BigScreenVerdict(c.verdict);
        ASSERT_TRUE(tex);
        int ink = 0;
        for (int y = 0; y < tex->height(); ++y)
            for (int x = 0; x < tex->width(); ++x) {
                if (!IsWhite(tex->GetPixel(x, y))) continue;
                ++ink;
                EXPECT_TRUE(x >= 3 && y >= 3 && x < tex->width() - 3 && y < tex->height() - 3)
                    << "a letter runs into the frame at " << x << "," << y;
            }
        EXPECT_GE(ink, c.minInk) << static_cast<int>(c.verdict);
        bands.push_back(tex->GetPixel(1 + 3, tex->height() / 2));  // the band beside the words
    }
    EXPECT_NE(bands[0].r, bands[1].r);
    EXPECT_NE(bands[1].g, bands[2].g) << "out and not out must differ at a glance";
}

}  // namespace
