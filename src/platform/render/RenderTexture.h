// A texture that cameras draw into. `active` is the target ReadPixels copies from. Without a
// GPU the texture remembers the colour its last camera cleared it to, so reading it back
// headless gives that colour.
#pragma once

#include <memory>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 24);

    int depth() const { return depthBits; }
    // Headless stand-in for the drawn contents.
    Color clearedColor = Color::clear();

    static std::shared_ptr<RenderTexture> active() { return activeTarget.lock(); }
    static void SetActive(const std::shared_ptr<RenderTexture>& target) { activeTarget = target; }

    // The GPU side counts a new version as "draw again"; cameras call this when they render.
    void MarkDrawn() { Touch(); }

private:
    int depthBits;
    static inline std::weak_ptr<RenderTexture> activeTarget;
};
