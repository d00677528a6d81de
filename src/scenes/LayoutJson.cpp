/*
 * Turns JSON text into plain values, so that scene code need not check types itself. ParseObject
 * comes first and always returns an object, which lets the keyed readers search its result even
 * after bad text. Floats and vectors pass through FloatOf, and ReadKit is built on ReadColor. Only
 * ParseObject logs; the other readers fall back silently.
 */
#include "scenes/LayoutJson.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "scenes/PlayerBuilder.h"

using nlohmann::json;

namespace {

// A number a float can hold: beyond that it would read as an infinite size.
bool FloatOf(const json& v, float& out) {
    if (!v.is_number()) return false;
    double d = v.get<double>();
    // Written as a negated comparison so that NaN is refused too. 1e39 is a valid double but is
    // above the float maximum of about 3.4e38.
    if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(d);
    return true;
}

}  // namespace

json LayoutJson::ParseObject(const std::string& text, const std::string& warning) {
    // With exceptions turned off, a syntax error yields a discarded value. Valid JSON such as [1,
    // 2] is refused as well, since it has no members.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Debug::LogWarning(warning);
        return json::object();
    }
    return j;
}

bool LayoutJson::ReadVector(const json& value, Vector3& out) {
    // Filled apart from `out`, so that [1, 2, "x"] does not leave two new components behind.
    Vector3 v;
    if (!value.is_array() || value.size() != 3 || !FloatOf(value[0], v.x) ||
        !FloatOf(value[1], v.y) || !FloatOf(value[2], v.z))
        return false;
    out = v;
    return true;
}

Vector3 LayoutJson::ReadVector(const json& object, const char* key, Vector3 fallback) {
    // The by-value fallback doubles as the result: a failed read leaves it untouched.
    if (auto it = object.find(key); it != object.end()) ReadVector(*it, fallback);
    return fallback;
}

float LayoutJson::ReadFloat(const json& object, const char* key, float fallback) {
    auto it = object.find(key);
    float v = fallback;
    return it != object.end() && FloatOf(*it, v) ? v : fallback;
}

int LayoutJson::ReadInt(const json& object, const char* key, int fallback) {
    auto it = object.find(key);
    // A number written as 5.0 is stored as a float and so gets the fallback.
    if (it == object.end() || !it->is_number_integer()) return fallback;
    // Whole numbers an int cannot hold would wrap into some other count.
    if (it->is_number_unsigned())
        return it->get<uint64_t>() <= std::numeric_limits<int>::max() ? it->get<int>() : fallback;
    int64_t v = it->get<int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()
               ? static_cast<int>(v)
               : fallback;
}

bool LayoutJson::ReadBool(const json& object, const char* key, bool fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

std::string LayoutJson::ReadString(const json& object, const char* key,
                                   const std::string& fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

Color LayoutJson::ReadColor(const json& object, const char* key, Color fallback) {
    Color c;
    auto it = object.find(key);
    if (it != object.end() && it->is_string() && TryParseHtmlString(it->get<std::string>(), c))
        return c;
    return fallback;
}

PlayerKit LayoutJson::ReadKit(const json& object, PlayerKit kit) {
    // The pointers refer to the local copy of the kit, and each colour falls back to the value
    // already there.
    for (auto [key, field] : {std::pair{"shirt", &kit.shirt},
                              {"trim", &kit.trim},
                              {"trousers", &kit.trousers},
                              {"helmet", &kit.helmet}})
        *field = ReadColor(object, key, *field);
    return kit;
}
