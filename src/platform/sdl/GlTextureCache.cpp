/*
 * Keeps GL objects in one map keyed by texture id and makes or refreshes them when they are asked
 * for. Get passes render textures on to GetTarget and uploads the pixels of a Texture2D itself;
 * both stamp the entry with the caller's frame number, which Purge later compares with an age to
 * drop idle entries. Everything but FindTarget needs a current GL context, the destructor
 * included.
 */
#include "platform/sdl/GlTextureCache.h"

#include <epoxy/gl.h>

#include "platform/core/Debug.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"

namespace {

// Zeroes the names as well as deleting the objects, so an entry that stays in the map reads as
// empty and is built again.
void FreeEntry(unsigned& texture, GlTextureCache::Target& t) {
    if (texture) glDeleteTextures(1, &texture);
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.color) glDeleteTextures(1, &t.color);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    texture = 0;
    t = {};
}

void Sampling(const Texture& tex, bool mipmaps) {
    GLint wrap = tex.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    bool point = tex.filterMode == FilterMode::Point;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    GLint minf = point ? GL_NEAREST : GL_LINEAR;
    if (mipmaps) minf = point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minf);
}

}  // namespace

GlTextureCache::~GlTextureCache() {
    for (auto& [id, e] : entries)
        FreeEntry(e.texture, e.target);
}

const GlTextureCache::Target& GlTextureCache::GetTarget(const RenderTexture& rt, uint64_t frame) {
    Entry& e = entries[rt.id()];
    e.lastUsed = frame;
    Target& t = e.target;
    // Only a size change rebuilds the target. The reference handed out survives later insertions
    // into the map, but not the Purge that erases its entry.
    if (t.fbo && t.width == rt.width() && t.height == rt.height()) return t;
    FreeEntry(e.texture, t);
    t.width = rt.width();
    t.height = rt.height();
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    // GL's default minifying filter expects mipmaps; with the single level made here the texture
    // would be incomplete without this call.
    Sampling(rt, false);
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, t.width, t.height);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Debug::LogError("gl: render texture framebuffer is incomplete");
    // A new target starts out as the camera would clear it.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Only a rebuild ends with framebuffer 0 bound; the early return above leaves the binding
    // alone, so callers bind the target themselves.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return t;
}

// Does not stamp the entry, so looking a target up this way does not keep it from being purged.
const GlTextureCache::Target* GlTextureCache::FindTarget(const RenderTexture& rt) const {
    auto it = entries.find(rt.id());
    return it != entries.end() && it->second.target.fbo ? &it->second.target : nullptr;
}

unsigned GlTextureCache::Get(const Texture& texture, uint64_t frame) {
    if (auto* rt = dynamic_cast<const RenderTexture*>(&texture)) return GetTarget(*rt, frame).color;
    auto* tex = dynamic_cast<const Texture2D*>(&texture);
    if (!tex) return 0;
    Entry& e = entries[tex->id()];
    e.lastUsed = frame;
    // A version change reloads the pixels into the same GL name.
    if (e.texture && e.version == tex->version()) return e.texture;
    if (!e.texture) glGenTextures(1, &e.texture);
    glBindTexture(GL_TEXTURE_2D, e.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tex->width(), tex->height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, tex->GetPixels32().data());
    bool mips = tex->mipmaps() && tex->filterMode != FilterMode::Point;
    if (mips) glGenerateMipmap(GL_TEXTURE_2D);
    Sampling(*tex, mips);
    e.version = tex->version();
    return e.texture;
}

void GlTextureCache::Purge(uint64_t frame, uint64_t age) {
    for (auto it = entries.begin(); it != entries.end();) {
        // With an age of 600, an entry last used in frame 100 survives frame 700 and goes in frame
        // 701.
        if (it->second.lastUsed + age < frame) {
            FreeEntry(it->second.texture, it->second.target);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}
