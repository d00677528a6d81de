// What every texture has: a size, an id for GPU caches and a version that changes when its
// contents do. Texture2D holds pixels on the CPU; RenderTexture is a target cameras draw into.
#pragma once

#include <cstdint>
#include <string>

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture {
public:
    // Sides are kept within 1..maxSize: larger would not fit a phone's GPU, and a size taken from
    // bad numbers must not become an allocation that fails.
    static constexpr int maxSize = 8192;

    Texture(int width, int height);
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    std::string name;
    FilterMode filterMode = FilterMode::Trilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    int width() const { return w; }
    int height() const { return h; }
    uint64_t id() const { return textureId; }
    uint64_t version() const { return textureVersion; }

protected:
    void Touch() { ++textureVersion; }
    int w, h;

private:
    uint64_t textureId;
    uint64_t textureVersion = 1;
};
