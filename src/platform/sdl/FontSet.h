// The DejaVu faces (regular and bold) baked into Dear ImGui's font atlas at a ladder of pixel
// sizes, so text at any canvas scale is drawn from a bake close to its size, not stretched.
#pragma once

#include <vector>

struct ImFont;

class FontSet {
public:
    // Adds the faces to the current ImGui context's atlas; a missing font file is logged and
    // ImGui's built-in font stands in. Call before the atlas is built.
    void Load();
    // The bake to draw text of `pixelSize` with: the smallest at least that size (or the largest).
    ImFont* Pick(bool bold, float pixelSize) const;

private:
    struct Bake {
        float size;
        ImFont* regular;
        ImFont* bold;
    };
    std::vector<Bake> bakes;
    ImFont* fallback = nullptr;
};
