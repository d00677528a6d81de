// Widget drawing. Untextured shapes sample the font atlas's white pixel, so every widget goes
// through the same ImGui pipeline. Textures keep their rows bottom-up as GL samples them, so a
// widget's v (0 at the image's top) is flipped here. Italic runs are drawn slanted (DejaVu
// regular, sheared), which saves a third set of bakes.
#include "platform/sdl/WidgetPainter.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/Time.h"
#include "platform/render/Texture2D.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/GlTextureCache.h"

namespace {

// Paint rebuilds the widget list, draws the items inside their clip rectangles and then drops
// images that have gone unused. Images pass through TextureOf and are written as raw vertices and
// indices, while labels pass through the layout, which supplies placed pieces and the caret. The
// frame counter rises once per Paint; it stamps sprite images as they are used and decides when
// they are forgotten.
constexpr float italicSlant = 0.2f;  // x shift per pixel above the baseline

ImU32 ToImColor(const Color& c) {
    return ImGui::ColorConvertFloat4ToU32(
        ImVec4(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f),
               std::clamp(c.b, 0.0f, 1.0f), std::clamp(c.a, 0.0f, 1.0f)));
}

ImVec2 Min(const Rect& r) {
    return {r.x, r.y};
}
ImVec2 Max(const Rect& r) {
    return {r.x + r.width, r.y + r.height};
}

ImTextureID AsImTexture(unsigned id) {
    return reinterpret_cast<ImTextureID>(static_cast<intptr_t>(id));
}

}  // namespace

WidgetPainter::WidgetPainter(const FontSet& fonts, GlTextureCache& textures)
    : fonts(fonts), textures(textures) {}

WidgetPainter::~WidgetPainter() = default;

void WidgetPainter::Paint(ImDrawList* list) {
    ++frame;
    items.clear();
    WidgetDrawList::Build(items);
    for (const WidgetDrawItem& item : items) {
        if (item.clip.width <= 0.0f || item.clip.height <= 0.0f) continue;
        // The last argument intersects this clip with the one already on the list, so an item
        // cannot draw outside the enclosing clip.
        list->PushClipRect(Min(item.clip), Max(item.clip), true);
        if (item.kind == WidgetDrawItem::Kind::Image)
            DrawImage(list, item);
        else
            DrawText(list, item);
        list->PopClipRect();
    }
    ForgetIdleImages();
}

// A picture set on the item wins over its file. A file is decoded on first use and its entry is
// kept even when loading fails, so a missing image is not tried again each frame.
unsigned WidgetPainter::TextureOf(const WidgetDrawItem& item) {
    if (item.picture) return textures.Get(*item.picture, static_cast<uint64_t>(Time::frameCount));
    if (item.textureFile.empty()) return 0;
    const std::string key = item.textureFile.string();
    auto [it, added] = images.try_emplace(key);
    SpriteImage& image = it->second;
    if (added) {
        image.texture = Texture2D::LoadFile(key);  // logs when it cannot
        if (image.texture) {
            image.texture->name = item.texturePath;
            image.texture->wrapMode = TextureWrapMode::Clamp;
        }
    }
    // Stamped before the null check so that a failed image still in use also keeps its entry.
    image.lastUsed = frame;
    if (!image.texture) return 0;
    return textures.Get(*image.texture, static_cast<uint64_t>(Time::frameCount));
}

void WidgetPainter::DrawImage(ImDrawList* list, const WidgetDrawItem& item) {
    const ImU32 colour = ToImColor(item.color);
    if (item.cornerRadius > 0.0f) {  // overlays: a rounded panel
        list->AddRectFilled(Min(item.rect), Max(item.rect), colour, item.cornerRadius);
        return;
    }
    const size_t count = item.vertices.size();
    if (count == 0 || item.indices.empty()) return;
    for (uint16_t i : item.indices)
        if (i >= count) return;  // malformed geometry: draw nothing rather than garbage

    const unsigned texture = TextureOf(item);
    const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    // Changing the texture can start a new draw command, so it comes before space is reserved.
    if (texture) list->PushTextureID(AsImTexture(texture));
    // The reserved counts must match the writes below exactly, which is why the geometry is
    // checked before this point.
    list->PrimReserve(static_cast<int>(item.indices.size()), static_cast<int>(count));
    // Read after PrimReserve: it may start a new vertex block.
    const auto base = static_cast<ImDrawIdx>(list->_VtxCurrentIdx);
    for (const UiVertex& v : item.vertices) {
        ImVec2 uv = texture ? ImVec2(v.uv.x, 1.0f - v.uv.y) : white;
        list->PrimWriteVtx(ImVec2(v.position.x, v.position.y), uv, colour);
    }
    for (uint16_t i : item.indices)
        list->PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
    if (texture) list->PopTextureID();
}

void WidgetPainter::DrawText(ImDrawList* list, const WidgetDrawItem& item) {
    layout.Build(item, fonts);
    for (const TextLayout::Piece& p : layout.pieces()) {
        // Remembers where this piece's vertices begin, so the slant leaves earlier text alone.
        const int first = list->VtxBuffer.Size;
        list->AddText(p.face.font, p.face.drawSize, ImVec2(p.position.x, p.position.y),
                      ToImColor(p.run->color), p.text.data(), p.text.data() + p.text.size());
        if (p.run->italic) {
            const float baseline =
                p.position.y + p.face.font->Ascent * (p.face.drawSize / p.face.font->FontSize);
            // With the baseline at 100, a vertex at y 90 moves right by 10 * 0.2 = 2 pixels and
            // one at 105 moves left by 1, so the baseline itself stays put.
            for (int i = first; i < list->VtxBuffer.Size; ++i)
                list->VtxBuffer[i].pos.x += (baseline - list->VtxBuffer[i].pos.y) * italicSlant;
        }
    }
    if (const TextLayout::Caret& caret = layout.caret(); caret.visible) {
        // A caret 40 high is round(2.4) = 2 pixels wide; at height 5 the rounding gives 0 and the
        // minimum of 1 applies.
        const float w = std::max(1.0f, std::round(caret.height * 0.06f));
        list->AddRectFilled(ImVec2(caret.top.x, caret.top.y),
                            ImVec2(caret.top.x + w, caret.top.y + caret.height),
                            ToImColor(item.color));
    }
}

void WidgetPainter::ForgetIdleImages() {
    // An image last used in frame 10 survives frame 610 and goes in frame 611. If it is needed
    // again, TextureOf decodes it anew.
    std::erase_if(images,
                  [&](const auto& entry) { return frame - entry.second.lastUsed > idleFrames; });
}
