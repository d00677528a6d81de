// The hook through which the render model asks a backend to draw now (Camera::Render) and to
// read drawn pixels back (Texture2D::ReadPixels). Headless has no device: cameras then only
// record their clear colour.
#pragma once

#include <vector>

class Camera;
class RenderTexture;
struct Color32;

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    // Draws the scene as `camera` sees it into its target, immediately.
    virtual void RenderCamera(Camera& camera) = 0;
    // Pixels of the rectangle, rows from the bottom; false when they cannot be read.
    virtual bool ReadPixels(const RenderTexture& source, int x, int y, int width, int height,
                            std::vector<Color32>& out) = 0;

    static RenderDevice* current() { return device; }
    // The backend installs itself while it can draw and removes itself (nullptr) after.
    static void SetCurrent(RenderDevice* d) { device = d; }

private:
    static inline RenderDevice* device = nullptr;
};
