/*
 * Keeps property values in three maps by name, for floats, colours and textures, and the accessors
 * work through them. Setting replaces an entry of the same name; getting never adds one. The main
 * texture is a texture entry plus the assets path it was asked for by.
 */
#include "platform/render/Material.h"

#include "platform/core/Debug.h"
#include "platform/render/Texture2D.h"

Material::Material(Color c, ShaderKind kind) : shader(kind) {
    SetColor(c);
}

// The fields are copied one by one, so a new field must be added here too or clones get its
// default.
std::shared_ptr<Material> Material::Clone() const {
    auto m = std::make_shared<Material>();
    m->name = name;
    m->shader = shader;
    m->doubleSided = doubleSided;
    m->mainTextureOffset = mainTextureOffset;
    m->mainTextureScale = mainTextureScale;
    m->floats = floats;
    m->colors = colors;
    m->textures = textures;
    m->texturePath = texturePath;
    return m;
}

std::shared_ptr<Texture> Material::mainTexture() const {
    // A "_BaseMap" entry that holds null falls through to "_MainTex".
    if (auto kit = GetTexture("_BaseMap")) return kit;
    return GetTexture("_MainTex");
}

void Material::SetMainTexture(std::shared_ptr<Texture> texture) {
    // The old path would not describe a texture handed in directly.
    texturePath.clear();
    SetTexture("_MainTex", std::move(texture));
}

void Material::SetMainTexture(std::string_view assetPath) {
    auto tex = Texture2D::LoadResource(std::string(assetPath));
    if (!tex) Debug::LogWarning("Material: no texture at \"" + std::string(assetPath) + "\"");
    // After a failed load this stores null, so the previous texture does not linger, while the
    // path still records what was asked for.
    SetTexture("_MainTex", tex);
    texturePath = assetPath;
}

void Material::SetFloat(std::string_view property, float value) {
    floats.insert_or_assign(std::string(property), value);
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats.find(property);
    return it == floats.end() ? 0.0f : it->second;
}

void Material::SetColor(std::string_view property, Color value) {
    colors.insert_or_assign(std::string(property), value);
}

Color Material::GetColor(std::string_view property) const {
    auto it = colors.find(property);
    return it == colors.end() ? Color::white() : it->second;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    textures.insert_or_assign(std::string(property), std::move(texture));
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    auto it = textures.find(property);
    return it == textures.end() ? nullptr : it->second;
}

// An entry whose texture is null still counts as present.
bool Material::HasProperty(std::string_view property) const {
    return floats.count(property) || colors.count(property) || textures.count(property);
}
