// Decoding through stb_image (PNG, JPEG, TGA, BMP) into RGBA8 textures with linear filtering.
#include "platform/sdl/TextureCache.h"

#include <epoxy/gl.h>
#include <stb/stb_image.h>

#include <memory>

#include "platform/core/Debug.h"
#include "platform/core/Resources.h"

// Get answers from the map when it can, and otherwise finds, decodes and uploads the file. Upload
// stores a caller's pixels in the same map, so its keys share one namespace with Get's paths.
// Returned references survive later insertions, because unordered_map does not move its elements
// when it grows.
TextureCache::~TextureCache() {
    for (auto& [key, e] : entries)
        if (e.id) glDeleteTextures(1, &e.id);
}

const TextureCache::Entry& TextureCache::Get(const std::string& path) {
    if (auto it = entries.find(path); it != entries.end()) return it->second;
    auto file = Resources::FindFile(path, {".png", ".jpg", ".jpeg", ".tga", ".bmp"});
    if (!file) {
        Debug::LogWarning("texture: no image '" + path + "'");
        // Indexing stores an entry with id 0, so the next Get for this path stops at the lookup
        // without another search or warning.
        return entries[path];
    }
    int w = 0, h = 0, channels = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels(
        stbi_load(file->string().c_str(), &w, &h, &channels, 4), stbi_image_free);
    if (!pixels) {
        Debug::LogWarning("texture: cannot decode '" + file->string() +
                          "': " + stbi_failure_reason());
        return entries[path];
    }
    return Upload(path, pixels.get(), w, h);
}

const TextureCache::Entry& TextureCache::Upload(const std::string& key, const unsigned char* rgba,
                                                int width, int height) {
    Entry& e = entries[key];
    // An existing key keeps its texture name, so an id already handed out shows the new pixels.
    if (!e.id) glGenTextures(1, &e.id);
    glBindTexture(GL_TEXTURE_2D, e.id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    e.width = width;
    e.height = height;
    return e;
}
