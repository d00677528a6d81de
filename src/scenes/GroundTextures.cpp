/*
 * Paints pictures pixel by pixel into a newly made Texture2D, calls Apply once after the last
 * write and returns the texture to the caller, with no cache in between. Grass and pitch take
 * their grain from a local generator started from the caller's seed, so equal colours and seeds
 * give equal pictures; the other pictures use no randomness. Where layers overlap, they are
 * painted in order and the later one wins, so reordering those steps changes the picture.
 */
#include "scenes/GroundTextures.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/PixelFont.h"
#include "platform/render/Texture2D.h"

namespace {

// A xorshift generator. Its state must not be zero, because zero maps to itself and every sample
// would then be 0. Next keeps the low 24 bits, which a float holds exactly, and divides by 2^24,
// giving values from 0 up to but not including 1.
struct Noise {
    uint32_t s;
    float Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return static_cast<float>(s & 0xFFFFFF) / 16777216.0f;
    }
};

// Clamping matters because the shading factors go above 1; alpha is left as it was.
Color Scale(Color c, float k) {
    return {Mathf::Clamp01(c.r * k), Mathf::Clamp01(c.g * k), Mathf::Clamp01(c.b * k), c.a};
}

}  // namespace

std::shared_ptr<Texture2D> GroundTextures::GrassStripes(Color dark, Color light, uint32_t seed) {
    const int w = 128, h = 128;
    auto tex = std::make_shared<Texture2D>(w, h);
    tex->name = "GrassStripes";
    // Setting the lowest bit keeps the state non-zero even for seed 0. Seeds 4 and 5 therefore
    // give the same grain.
    Noise n{seed | 1};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color base = x < w / 2 ? light : dark;
            // Grain: fine random shade plus a faint cross-mow pattern.
            float grain = 0.9f + 0.2f * n.Next();
            // Bands are 16 rows high, so 128 rows hold eight of them; the even count keeps the
            // alternation going where the texture repeats.
            float cross = ((y / 16) % 2) ? 1.02f : 0.98f;
            tex->SetPixel(x, y, Scale(base, grain * cross));
        }
    tex->Apply();
    return tex;
}

std::shared_ptr<Texture2D> GroundTextures::Pitch(Color base, uint32_t seed) {
    const int w = 32, h = 256;
    auto tex = std::make_shared<Texture2D>(w, h);
    tex->name = "Pitch";
    Noise n{seed | 1};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float v = static_cast<float>(y) / (h - 1);  // 0 at -z end, 1 at +z end
            float u = static_cast<float>(x) / (w - 1);
            float k = 0.93f + 0.12f * n.Next();
            // Worn, paler patches around both creases.
            float ends = std::max(std::exp(-std::pow((v - 0.14f) / 0.06f, 2.0f)),
                                  std::exp(-std::pow((v - 0.86f) / 0.06f, 2.0f)));
            // Wear is full along the centre line and falls to exp(-4), about 0.02, at the sides.
            float middle = std::exp(-std::pow((u - 0.5f) / 0.25f, 2.0f));
            Color c = Color::Lerp(base, Color{0.86f, 0.78f, 0.6f}, 0.45f * ends * middle);
            // A touch of grass at the edges of the strip.
            float edge = std::max(0.0f, std::abs(u - 0.5f) * 2 - 0.8f) * 5;
            c = Color::Lerp(c, Color{0.55f, 0.6f, 0.35f}, 0.35f * edge);
            tex->SetPixel(x, y, Scale(c, k));
        }
    tex->Apply();
    return tex;
}

std::shared_ptr<Texture2D> GroundTextures::AdBoard(Color field, int variant) {
    const int w = 128, h = 32;
    auto tex = std::make_shared<Texture2D>(w, h);
    tex->name = "AdBoard";
    // Pale fields need a dark accent: 0.95 in each channel sums to 2.85 and gets blue, while a
    // yellow of 1, 0.8, 0.1 sums to 1.9 and keeps white.
    Color accent = (field.r + field.g + field.b) > 2.2f ? Color{0.1f, 0.2f, 0.6f} : Color::white();
    // For variants from 0 up the start lies between 12 and 71, so the 40-pixel block stays inside
    // the board. Variant 3 gives 111 % 60 = 51, hence 63.
    int blockStart = 12 + (variant * 37) % 60;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color c = field;
            bool band = y >= 12 && y < 20 && (variant % 2 == 0);
            bool block = x >= blockStart && x < blockStart + 40 && y >= 7 && y < 25;
            bool letters = block && ((x - blockStart) % 8 < 5) && y >= 11 && y < 21;
            if (band) c = Scale(field, 0.75f);
            if (block) c = accent;
            if (letters) c = field;
            tex->SetPixel(x, y, c);
        }
    tex->Apply();
    return tex;
}

std::shared_ptr<Texture2D> GroundTextures::BigScreenDefault() {
    const int w = 128, h = 72;
    auto tex = std::make_shared<Texture2D>(w, h);
    tex->name = "BigScreen";
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float v = static_cast<float>(y) / h;
            Color c = Color::Lerp(Color{0.02f, 0.08f, 0.3f}, Color{0.1f, 0.35f, 0.75f}, v);
            bool frame = x < 3 || y < 3 || x >= w - 3 || y >= h - 3;
            bool ball = std::hypot(x - 64.0f, y - 36.0f) < 14;
            if (ball) c = Color{0.8f, 0.1f, 0.1f};
            if (ball && std::abs(x - 64.0f) < 1.5f) c = Color::white();
            // Painted last so the border stays unbroken whatever lies beneath it.
            if (frame) c = Color{0.9f, 0.75f, 0.2f};
            tex->SetPixel(x, y, c);
        }
    tex->Apply();
    return tex;
}

std::shared_ptr<Texture2D> GroundTextures::BigScreenVerdict(Verdict verdict) {
    const int w = 128, h = 72;
    auto tex = std::make_shared<Texture2D>(w, h);
    tex->name = "BigScreenVerdict";
    const Color band = verdict == Verdict::out      ? Color{0.78f, 0.1f, 0.1f}
                       : verdict == Verdict::notOut ? Color{0.1f, 0.6f, 0.2f}
                                                    : Color{0.85f, 0.6f, 0.1f};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float v = static_cast<float>(y) / h;
            Color c = Color::Lerp(Color{0.02f, 0.08f, 0.3f}, Color{0.1f, 0.3f, 0.65f}, v);
            // Rows 15 to 57 are filled, which centres the band on row 36, where the verdict text
            // goes.
            if (y > 14 && y < 58) c = band;
            if (x < 3 || y < 3 || x >= w - 3 || y >= h - 3) c = Color{0.9f, 0.75f, 0.2f};
            tex->SetPixel(x, y, c);
        }
    if (verdict == Verdict::pending) {
        PixelFont::WriteCentred(*tex, "DECISION", w / 2, 26, 2, Color::white());
        PixelFont::WriteCentred(*tex, "PENDING", w / 2, 46, 2, Color::white());
    } else {
        const char* text = verdict == Verdict::out ? "OUT" : "NOT OUT";
        const int n = static_cast<int>(std::strlen(text));
        // A line of n characters is counted as 6n - 1 cells, with no gap after the last. "OUT"
        // gives 118 / 17 = 6, capped to 4; "NOT OUT" gives 118 / 41 = 2.
        const int scale = std::min(4, (w - 10) / (6 * n - 1));  // as large as fits the frame
        PixelFont::WriteCentred(*tex, text, w / 2, 36, scale, Color::white());
    }
    tex->Apply();
    return tex;
}

std::shared_ptr<Texture2D> GroundTextures::FloodlightLamps() {
    const int w = 32, h = 16;
    auto tex = std::make_shared<Texture2D>(w, h);
    tex->name = "Floodlight";
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Every fourth row and column stays dark, leaving 8 by 4 lamps of 3 by 3 pixels.
            bool lamp = (x % 4) != 0 && (y % 4) != 0;
            tex->SetPixel(x, y, lamp ? Color{1, 0.98f, 0.9f} : Color{0.25f, 0.25f, 0.28f});
        }
    tex->Apply();
    return tex;
}
