// How a surface looks: a shader kind, a colour, a main texture with offset and scale, and
// named floats, colours and textures that shaders read ("_MirrorX", "_BaseMap",
// "_OverlayMap", ...). Renderers share materials by pointer; a figure that must change its own
// look gets its own material.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

class Texture;

enum class ShaderKind { Lit, Unlit, Transparent };

class Material {
public:
    Material() = default;
    explicit Material(Color color, ShaderKind kind = ShaderKind::Lit);
    // A copy with its own property values (textures still shared).
    std::shared_ptr<Material> Clone() const;

    std::string name;
    ShaderKind shader = ShaderKind::Lit;
    // Draw both sides (crowd cards, flags).
    bool doubleSided = false;
    Vector2 mainTextureOffset{0, 0};
    Vector2 mainTextureScale{1, 1};

    // "_Color".
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }
    // "_MainTex"; the kit's "_BaseMap" wins when both are set.
    std::shared_ptr<Texture> mainTexture() const;
    void SetMainTexture(std::shared_ptr<Texture> texture);
    // Loads the texture at this assets path (without extension); a missing file logs once and
    // leaves the material untextured.
    void SetMainTexture(std::string_view assetPath);
    const std::string& mainTexturePath() const { return texturePath; }

    void SetFloat(std::string_view property, float value);
    // 0 when unset.
    float GetFloat(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    // White when unset.
    Color GetColor(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

private:
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
    std::string texturePath;
};
