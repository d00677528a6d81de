// The edge strip's traces are drawn as a bright line on a dark scope, a column at a time; the
// noise is a fixed sum of sines so every run draws the same picture.
#include "scenes/EdgeTextures.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/Math.h"
#include "platform/render/PixelFont.h"
#include "platform/render/Texture2D.h"

namespace {
constexpr Color scope{0.02f, 0.05f, 0.04f, 0.92f};
constexpr Color grid{0.06f, 0.22f, 0.14f, 0.92f};
constexpr Color trace{0.35f, 1.0f, 0.55f, 1.0f};
constexpr Color spike{1.0f, 0.85f, 0.2f, 1.0f};

// Amplitude in -1 .. 1 of the quiet trace at column x.
float Noise(int x) {
    const float t = static_cast<float>(x);
    return 0.08f * std::sin(t * 0.9f) + 0.05f * std::sin(t * 2.3f + 1.0f) +
           0.04f * std::sin(t * 5.1f + 2.0f);
}

// A scope picture: background grid, then the trace from `amplitude` drawn as a vertical run
// between neighbouring samples so steep parts stay joined.
std::shared_ptr<Texture2D> Scope(int w, int h, const char* name,
                                 const std::function<float(int)>& amplitude,
                                 const std::function<Color(int)>& ink) {
    auto tex = std::make_shared<Texture2D>(w, h, false);
    tex->name = name;
    tex->wrapMode = TextureWrapMode::Clamp;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            tex->SetPixel(x, y, (x % 32 == 0 || y == h / 2) ? grid : scope);
    auto row = [h](float a) {
        return std::clamp(static_cast<int>(std::lround((0.5f + 0.45f * a) * (h - 1))), 0, h - 1);
    };
    int last = row(amplitude(0));
    for (int x = 0; x < w; ++x) {
        const int now = row(amplitude(x));
        for (int y = std::min(last, now); y <= std::max(last, now); ++y) {
            tex->SetPixel(x, y, ink(x));
            tex->SetPixel(x, std::min(h - 1, y + 1), ink(x));
        }
        last = now;
    }
    tex->Apply();
    return tex;
}
}  // namespace

std::shared_ptr<Texture2D> EdgeTextures::Wave() {
    return Scope(
        512, 48, "SnickoWave", [](int x) { return Noise(x); }, [](int) { return trace; });
}

std::shared_ptr<Texture2D> EdgeTextures::Impact() {
    const int w = 256;
    // A sharp burst around the middle that dies away quickly.
    auto amplitude = [w](int x) {
        const float d = static_cast<float>(x - w / 2);
        const float envelope = std::exp(-std::abs(d) / 10.0f);
        return Noise(x) + 0.95f * envelope * std::sin(d * 1.7f);
    };
    auto ink = [w](int x) { return std::abs(x - w / 2) < 40 ? spike : trace; };
    return Scope(w, 48, "SnickoImpact", amplitude, ink);
}

std::shared_ptr<Texture2D> EdgeTextures::Verdict(bool edged) {
    const int w = 96, h = 24;
    auto tex = std::make_shared<Texture2D>(w, h, false);
    tex->name = edged ? "SnickoEdged" : "SnickoNotEdged";
    tex->wrapMode = TextureWrapMode::Clamp;
    const Color band = edged ? Color{0.8f, 0.12f, 0.12f, 1.0f} : Color{0.1f, 0.6f, 0.22f, 1.0f};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool frame = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
            tex->SetPixel(x, y, frame ? Color{0.95f, 0.95f, 0.95f, 1.0f} : band);
        }
    const char* text = edged ? "EDGE" : "NO EDGE";
    PixelFont::WriteCentred(*tex, text, w / 2, h / 2, 2, Color::white());
    tex->Apply();
    return tex;
}
