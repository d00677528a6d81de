// Font loading. ImGui asserts on an unreadable font file, so existence is checked first.
#include "platform/sdl/FontSet.h"

#include <imgui.h>

#include <filesystem>
#include <string>

#include "platform/core/Debug.h"

#ifndef CRICKET_FONT_DIR
#define CRICKET_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace {

// Must stay in ascending order: Pick takes the first bake that is tall enough and treats the last
// as the largest.
constexpr float bakeSizes[] = {15, 20, 26, 34, 46, 62, 84};
// DejaVu Sans: (ascender + descender) / units per em = (1901 + 483) / 2048.
constexpr float heightPerEm = 1.164f;

// Latin-1 plus the dashes, quotes, bullet and ellipsis that game texts use.
constexpr ImWchar glyphRanges[] = {0x0020, 0x00FF, 0x2010, 0x2027, 0};

// ImGui keeps the pointer to glyphRanges until the atlas is built, so the array must outlive this
// call.
ImFont* AddFace(const std::string& file, float size) {
    ImFontConfig config;
    config.OversampleH = 2;
    config.OversampleV = 1;
    return ImGui::GetIO().Fonts->AddFontFromFileTTF(file.c_str(), size, &config, glyphRanges);
}

}  // namespace

void FontSet::Load() {
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    fallback = atlas->AddFontDefault();
    const std::string dir = CRICKET_FONT_DIR;
    const std::string regular = dir + "/DejaVuSans.ttf";
    const std::string bold = dir + "/DejaVuSans-Bold.ttf";
    // With an error code the file checks report a failure as "not there" instead of throwing.
    std::error_code ec;
    bool haveRegular = std::filesystem::is_regular_file(regular, ec);
    bool haveBold = std::filesystem::is_regular_file(bold, ec);
    if (!haveRegular) Debug::LogWarning("fonts: no " + regular + "; using the built-in font");
    if (!haveBold && haveRegular) Debug::LogWarning("fonts: no " + bold + "; bold drawn regular");
    for (float size : bakeSizes) {
        Bake b{size, fallback, fallback};
        // The regular face also fills the bold slot, and the next line replaces it when the bold
        // file exists. With only the bold file, regular text keeps the built-in font.
        if (haveRegular) b.regular = b.bold = AddFace(regular, size);
        if (haveBold) b.bold = AddFace(bold, size);
        bakes.push_back(b);
    }
}

FontSet::Face FontSet::Pick(bool bold, float emPixels) const {
    // An em of 20 gives a height of 23.28, drawn from the 26 bake; an em of 80 gives 93.12, beyond
    // the ladder, so the 84 bake is enlarged.
    const float height = emPixels * heightPerEm;
    if (bakes.empty()) return {fallback ? fallback : ImGui::GetFont(), height};
    for (const Bake& b : bakes)
        if (b.size >= height) return {bold ? b.bold : b.regular, height};
    return {bold ? bakes.back().bold : bakes.back().regular, height};
}
