// GPU copies of the render model's textures: Texture2D pixels (reloaded when the texture's
// version changes) and RenderTexture targets (a framebuffer with colour and depth). Unused
// entries are freed after a while.
#pragma once

#include <cstdint>
#include <unordered_map>

class Texture;
class RenderTexture;

class GlTextureCache {
public:
    struct Target {
        unsigned fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };

    GlTextureCache() = default;
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The GL texture to sample for `texture` (0 when it cannot be made).
    unsigned Get(const Texture& texture, uint64_t frame);
    // The framebuffer of a render texture, made on first use.
    const Target& GetTarget(const RenderTexture& target, uint64_t frame);
    // The framebuffer if one exists already, else null.
    const Target* FindTarget(const RenderTexture& target) const;
    void Purge(uint64_t frame, uint64_t age);

private:
    struct Entry {
        unsigned texture = 0;
        uint64_t version = 0;
        uint64_t lastUsed = 0;
        Target target;
    };
    std::unordered_map<uint64_t, Entry> entries;
};
