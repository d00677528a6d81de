/*
 * Targets start clamped and bilinear, replacing the repeat and trilinear defaults of Texture.
 */
#include "platform/render/RenderTexture.h"

RenderTexture::RenderTexture(int width, int height, int depthBits_)
    : Texture(width, height), depthBits(depthBits_) {
    wrapMode = TextureWrapMode::Clamp;
    filterMode = FilterMode::Bilinear;
}
