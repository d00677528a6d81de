// Named layers (32 of them) and masks built from their names. Layers 0 "Default",
// 2 "Ignore Raycast" and 5 "UI" are built in; the game names its own layers by index.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

struct LayerMask {
    static constexpr int layerCount = 32;

    int value = 0;
    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    // -1 when no layer has this name.
    static int NameToLayer(std::string_view name);
    // "" when the layer is unnamed or out of range.
    static std::string LayerToName(int layer);
    // Names the game's own layer; built-in layers keep their names (logged, refused).
    static void SetLayerName(int layer, std::string_view name);
    // Mask of the named layers; unknown names add nothing.
    template <class... Names>
    static int GetMask(const Names&... names) {
        return MaskOf({std::string_view(names)...});
    }
    static int MaskOf(std::initializer_list<std::string_view> names);
};
