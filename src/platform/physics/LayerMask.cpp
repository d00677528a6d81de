/*
 * Keeps one process-wide table of 32 layer names and turns names into indices and bit masks. The
 * table is made on first use with the built-in names filled in. Lookups and the setter share it,
 * so a renamed layer changes later lookups but not masks already built.
 */
#include "platform/physics/LayerMask.h"

#include <array>

#include "platform/core/Debug.h"

namespace {

constexpr std::array<std::pair<int, std::string_view>, 3> builtInLayers{{
    {0, "Default"},
    {2, "Ignore Raycast"},
    {5, "UI"},
}};

bool IsBuiltIn(int layer) {
    for (const auto& [index, name] : builtInLayers)
        if (index == layer) return true;
    return false;
}

std::array<std::string, LayerMask::layerCount>& Names() {
    static std::array<std::string, LayerMask::layerCount> names = [] {
        std::array<std::string, LayerMask::layerCount> n;
        for (const auto& [index, name] : builtInLayers)
            n[index] = name;
        return n;
    }();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold an empty string, so an empty name would otherwise match the first of
    // them.
    if (name.empty()) return -1;
    const auto& names = Names();
    // Names need not be unique: the lowest index wins.
    for (int i = 0; i < layerCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= layerCount) return {};
    return Names()[layer];
}

void LayerMask::SetLayerName(int layer, std::string_view name) {
    if (layer < 0 || layer >= layerCount) {
        Debug::LogWarning("layer " + std::to_string(layer) + " is out of range 0..31");
        return;
    }
    if (IsBuiltIn(layer)) {
        Debug::LogWarning("layer " + std::to_string(layer) + " is built in as '" + Names()[layer] +
                          "'");
        return;
    }
    Names()[layer] = std::string(name);
}

int LayerMask::MaskOf(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // The shift is unsigned so that layer 31 can use the top bit. "Default" and "UI" give 1 | 32 =
    // 33.
    for (std::string_view n : names)
        if (int layer = NameToLayer(n); layer >= 0) mask |= static_cast<int>(1u << layer);
    return mask;
}
