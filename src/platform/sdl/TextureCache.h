// GL textures for image assets, loaded once with stb_image and kept until the backend closes.
// A missing or unreadable image is logged once and draws as a plain tinted rectangle.
#pragma once

#include <string>
#include <unordered_map>

class TextureCache {
public:
    struct Entry {
        unsigned id = 0;  // GL texture name; 0 when the image could not be loaded
        int width = 0;
        int height = 0;
    };

    TextureCache() = default;
    // Frees the textures; the GL context must still be current.
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture for the image at resource path `path` (under assets/, no extension).
    const Entry& Get(const std::string& path);
    // Uploads RGBA8 pixels (top row first) under `key`, replacing what was there.
    const Entry& Upload(const std::string& key, const unsigned char* rgba, int width, int height);

private:
    std::unordered_map<std::string, Entry> entries;
};
