// Draws the widgets with Dear ImGui's draw list: the ui module's draw walk gives every visible
// widget back to front (rect, clip, colour, image triangles or label runs, caret); this turns
// each into draw-list triangles and text. Sprite images are decoded once per file and drawn
// from the shared GL texture cache; a missing image draws as its tinted shape.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/TextLayout.h"
#include "platform/ui/WidgetDrawList.h"

class FontSet;
class GlTextureCache;
class Texture2D;
struct ImDrawList;

class WidgetPainter {
public:
    static constexpr int idleFrames = 600;

    WidgetPainter(const FontSet& fonts, GlTextureCache& textures);
    ~WidgetPainter();
    WidgetPainter(const WidgetPainter&) = delete;
    WidgetPainter& operator=(const WidgetPainter&) = delete;

    // Builds this frame's widget list and draws it into `list`.
    void Paint(ImDrawList* list);

private:
    struct SpriteImage {
        std::shared_ptr<Texture2D> texture;  // null: the file could not be read
        int lastUsed = 0;
    };

    void DrawImage(ImDrawList* list, const WidgetDrawItem& item);
    void DrawText(ImDrawList* list, const WidgetDrawItem& item);
    // The GL texture for an item's image, 0 for none.
    unsigned TextureOf(const WidgetDrawItem& item);
    void ForgetIdleImages();

    const FontSet& fonts;
    GlTextureCache& textures;
    std::vector<WidgetDrawItem> items;
    TextLayout layout;
    std::unordered_map<std::string, SpriteImage> images;  // by file
    int frame = 0;
};
