// What the drawing backend draws for the widgets, in order (back to front), without knowing the
// widgets: each visible widget's rect, clip, final colour and either the triangles of an image
// (with texture coordinates and the texture to use) or the lines of a label (runs with their
// final colours and pixel sizes, alignment, wrapping, caret). The toast, when one is showing,
// comes last. All positions are window pixels with the origin at the TOP-LEFT, y down, as draw
// lists expect. Fully transparent widgets are left out.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

class GameObject;
class Texture2D;

struct WidgetDrawItem {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    const GameObject* source = nullptr;  // null for overlays (the toast)
    Rect rect;                           // top-left origin, pixels
    Rect clip;                           // never draw outside it
    Color color = Color::white();        // graphic colour x sprite colour x tint, alpha x groups

    // Image: fill these triangles with `color`, textured when `texturePath` is set.
    std::string texturePath;
    std::filesystem::path textureFile;
    std::shared_ptr<const Texture2D> picture;  // a picture made in memory, before any file
    std::vector<UiVertex> vertices;
    std::vector<uint16_t> indices;
    float cornerRadius = 0.0f;  // overlays only: rounded corners in pixels

    // Text: runs per line with final colours and sizes in pixels.
    std::vector<TextLine> lines;
    float fontSize = 14.0f;  // pixels
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
    // A caret before byte `caretByte` of line `caretLine`'s text (-1: none), in `color`.
    int caretLine = -1;
    size_t caretByte = 0;
};

class WidgetDrawList {
public:
    // Lays out every canvas and lists what to draw this frame.
    static void Build(std::vector<WidgetDrawItem>& out);
};
