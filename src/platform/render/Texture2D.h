// A texture with its pixels on the CPU: RGBA bytes, row 0 at the bottom (as GL samples them).
// SetPixel and friends change the CPU copy; Apply makes the change visible to the renderer.
// ReadPixels copies from the active render texture. Textures load from assets by path.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color32&) const = default;
    static Color32 From(Color c);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

class Texture2D : public Texture {
public:
    Texture2D(int width, int height, bool mipChain = true);

    bool mipmaps() const { return mipChain; }
    // Out-of-range coordinates: SetPixel ignores them, GetPixel clamps to the edge.
    void SetPixel(int x, int y, Color c);
    Color GetPixel(int x, int y) const;
    // Bilinear sample at uv in 0..1 (clamped).
    Color GetPixelBilinear(float u, float v) const;
    void Fill(Color c);
    const std::vector<Color32>& GetPixels32() const { return pixels; }
    // Replaces every pixel; false (unchanged) when the count does not match the size.
    bool SetPixels32(const std::vector<Color32>& values);
    void Apply() { Touch(); }
    // Copies `source` (pixels of the active render texture, origin bottom-left) to (destX,
    // destY). The part of the rectangle outside either texture is skipped; without an active
    // render texture it logs and does nothing.
    void ReadPixels(const Rect& source, int destX, int destY);

    // PNG or JPG under assets/ by path without extension; null when absent or unreadable.
    static std::shared_ptr<Texture2D> LoadResource(const std::string& path);
    // Decodes an image file; null (logged) when it cannot.
    static std::shared_ptr<Texture2D> LoadFile(const std::string& file);

private:
    bool mipChain;
    std::vector<Color32> pixels;
};
