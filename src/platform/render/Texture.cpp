/*
 * Gives each texture a clamped size and an id from one shared atomic counter, so textures made on
 * different threads still get distinct ids.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <string>

#include "platform/core/Debug.h"

namespace {
std::atomic<uint64_t> nextTextureId{1};
}

// A width of 0 silently becomes 1, while 10000 becomes 8192 with a warning.
Texture::Texture(int width, int height)
    : w(std::clamp(width, 1, maxSize)),
      h(std::clamp(height, 1, maxSize)),
      textureId(nextTextureId++) {
    if (width > maxSize || height > maxSize)
        Debug::LogWarning("Texture: " + std::to_string(width) + " x " + std::to_string(height) +
                          " is larger than " + std::to_string(maxSize) + " a side; made " +
                          std::to_string(w) + " x " + std::to_string(h));
}
