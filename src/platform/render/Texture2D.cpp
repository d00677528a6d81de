/*
 * Keeps an image as a row-by-row array of bytes, which is filled by single pixels, whole arrays, a
 * copy from the active render texture or a decoded file. Coordinates are checked or clipped before
 * they index the array, since a pixel lives at y * w + x and an x past the edge would land in the
 * next row. Nothing here raises the texture's version, so Apply has to follow a set of changes.
 */
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/Resources.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderTexture.h"

// Decoder kept private to this file so it never clashes with another copy in the program.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

Color32 Color32::From(Color c) {
    // Clamping comes first so that the cast to a byte cannot wrap; 0.5 gives 127.5, which rounds
    // to 128.
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Sized from the clamped w and h rather than the arguments, so the array matches what width() and
// height() report. New pixels are opaque black, the defaults of Color32.
Texture2D::Texture2D(int width, int height, bool mipChain_)
    : Texture(width, height), mipChain(mipChain_), pixels(static_cast<size_t>(w) * h) {}

void Texture2D::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    pixels[static_cast<size_t>(y) * w + x] = Color32::From(c);
}

Color Texture2D::GetPixel(int x, int y) const {
    x = Mathf::Clamp(x, 0, w - 1);
    y = Mathf::Clamp(y, 0, h - 1);
    return pixels[static_cast<size_t>(y) * w + x].ToColor();
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // Pixel centres lie at half steps, hence the 0.5. With w = 4, u = 0.5 gives fx = 1.5, an equal
    // mix of pixels 1 and 2. At u = 0, fx is -0.5 and x0 is -1, which GetPixel clamps, so both
    // samples are the edge pixel.
    float fx = Mathf::Clamp01(u) * w - 0.5f, fy = Mathf::Clamp01(v) * h - 0.5f;
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    Color a = Color::Lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    Color b = Color::Lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::Lerp(a, b, ty);
}

void Texture2D::Fill(Color c) {
    std::fill(pixels.begin(), pixels.end(), Color32::From(c));
}

// The size must match exactly because the other methods index the array by w and h without looking
// at its length.
bool Texture2D::SetPixels32(const std::vector<Color32>& values) {
    if (values.size() != pixels.size()) return false;
    pixels = values;
    return true;
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    auto target = RenderTexture::active();
    if (!target) {
        Debug::LogWarning("ReadPixels: no active render texture");
        return;
    }
    // A NaN has no whole number to round to, so this check has to come before whole is used.
    if (!std::isfinite(source.x) || !std::isfinite(source.y) || !std::isfinite(source.width) ||
        !std::isfinite(source.height)) {
        Debug::LogWarning("ReadPixels: the rectangle is not finite");
        return;
    }
    // Clipped in 64 bits, each number first held within a range that no texture comes near, so
    // no sum can overflow: what is copied is the part inside both textures.
    auto whole = [](float v) { return std::llround(Mathf::Clamp(v, -1e12f, 1e12f)); };
    long long sx = whole(source.x), sy = whole(source.y);
    // The copy starts at the latest of three limits: the rectangle's edge, the target's edge, and
    // the source column that lands on column 0 here, sx - destX. With sx = -10, width 50, destX =
    // 5, a target 100 wide and w = 40, x0 is 0 and x1 is min(40, 100, 25) = 25.
    long long x0 = std::max({sx, 0LL, sx - destX});
    long long y0 = std::max({sy, 0LL, sy - destY});
    long long x1 = std::min(
        {sx + whole(source.width), static_cast<long long>(target->width()), sx - destX + w});
    long long y1 = std::min(
        {sy + whole(source.height), static_cast<long long>(target->height()), sy - destY + h});
    if (x1 <= x0 || y1 <= y0) return;
    int sw = static_cast<int>(x1 - x0), sh = static_cast<int>(y1 - y0);
    // Moves the destination by as much as the clip moved the source start; in the example above 5
    // + 0 + 10 = 15, and 25 columns from there end exactly at 40. This needs sx and sy as they
    // were before clipping, so they are overwritten only afterwards.
    destX = static_cast<int>(destX + x0 - sx);
    destY = static_cast<int>(destY + y0 - sy);
    sx = x0;
    sy = y0;
    std::vector<Color32> block;
    // With no device, a failed read or a block of the wrong size, the clear colour fills the
    // block, so the loop below has sw * sh pixels to copy in every case.
    auto* device = RenderDevice::current();
    if (!device ||
        !device->ReadPixels(*target, static_cast<int>(sx), static_cast<int>(sy), sw, sh, block) ||
        block.size() != static_cast<size_t>(sw) * sh)
        block.assign(static_cast<size_t>(sw) * sh, Color32::From(target->clearedColor));
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x)
            pixels[static_cast<size_t>(destY + y) * w + destX + x] =
                block[static_cast<size_t>(y) * sw + x];
}

std::shared_ptr<Texture2D> Texture2D::LoadFile(const std::string& file) {
    int width = 0, height = 0, channels = 0;
    // Judged by its header, before decoding: a texture cannot hold more than maxSize a side.
    if (stbi_info(file.c_str(), &width, &height, &channels) &&
        (width > maxSize || height > maxSize)) {
        Debug::LogWarning("Texture: " + file + " is too large (" + std::to_string(width) + " x " +
                          std::to_string(height) + ", at most " + std::to_string(maxSize) +
                          " a side)");
        return nullptr;
    }
    // Asking for 4 channels makes every image RGBA, whatever the file holds, so the copy can step
    // 4 bytes per pixel.
    stbi_uc* data = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!data) {
        Debug::LogWarning("Texture: cannot read " + file + " (" + stbi_failure_reason() + ")");
        return nullptr;
    }
    // Both sides passed the maxSize check, so the constructor does not clamp them and width is
    // also the row length of pixels.
    auto tex = std::make_shared<Texture2D>(width, height);
    // Image files store the top row first; ours starts at the bottom.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // For a height of 3, our row 0 reads file row 2 and our row 2 reads file row 0.
            const stbi_uc* p = data + (static_cast<size_t>(height - 1 - y) * width + x) * 4;
            tex->pixels[static_cast<size_t>(y) * width + x] = {p[0], p[1], p[2], p[3]};
        }
    stbi_image_free(data);
    return tex;
}

std::shared_ptr<Texture2D> Texture2D::LoadResource(const std::string& path) {
    auto file = Resources::FindFile(path, {".png", ".jpg", ".jpeg"});
    if (!file) return nullptr;
    auto tex = LoadFile(file->string());
    // Only the last part of the path becomes the name: "ui/ball" gives "ball".
    if (tex) tex->name = std::filesystem::path(path).filename().string();
    return tex;
}
