#include "platform/render/Texture.h"

#include <algorithm>
#include <atomic>

namespace {
std::atomic<uint64_t> nextTextureId{1};
}

Texture::Texture(int width, int height)
    : w(std::max(1, width)), h(std::max(1, height)), textureId(nextTextureId++) {}
