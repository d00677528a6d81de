#include "scenes/LayoutJson.h"

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "scenes/PlayerBuilder.h"

using nlohmann::json;

json LayoutJson::ParseObject(const std::string& text, const std::string& warning) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Debug::LogWarning(warning);
        return json::object();
    }
    return j;
}

bool LayoutJson::ReadVector(const json& value, Vector3& out) {
    if (!value.is_array() || value.size() != 3) return false;
    for (const auto& v : value)
        if (!v.is_number()) return false;
    out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
    return true;
}

Vector3 LayoutJson::ReadVector(const json& object, const char* key, Vector3 fallback) {
    if (auto it = object.find(key); it != object.end()) ReadVector(*it, fallback);
    return fallback;
}

float LayoutJson::ReadFloat(const json& object, const char* key, float fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<float>() : fallback;
}

int LayoutJson::ReadInt(const json& object, const char* key, int fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : fallback;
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
    for (auto [key, field] : {std::pair{"shirt", &kit.shirt},
                              {"trim", &kit.trim},
                              {"trousers", &kit.trousers},
                              {"helmet", &kit.helmet}})
        *field = ReadColor(object, key, *field);
    return kit;
}
