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
    // What to draw a run of font size `emPixels` (the size of the em square, as widgets give
    // it) with: the smallest bake at least as tall (or the largest), and the height to ask
    // ImGui for, which measures from ascender to descender rather than by the em.
    struct Face {
        ImFont* font;
        float drawSize;
    };
    Face Pick(bool bold, float emPixels) const;

private:
    struct Bake {
        float size;
        ImFont* regular;
        ImFont* bold;
    };
    std::vector<Bake> bakes;
    ImFont* fallback = nullptr;
};
