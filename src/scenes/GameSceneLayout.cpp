// Reading the match scene's level-design files. Every value has a fallback, so a broken file
// still gives a scene the engine can run in; what was missing is logged.
#include "scenes/GameSceneLayout.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/core/Resources.h"

namespace {
using nlohmann::json;

bool ReadVector(const json& j, Vector3& out) {
    if (!j.is_array() || j.size() != 3) return false;
    for (const auto& v : j)
        if (!v.is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
    return true;
}

float ReadFloat(const json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

PlayerKit ReadKit(const json& j, PlayerKit kit) {
    if (!j.is_object()) return kit;
    for (auto [key, field] : {std::pair{"shirt", &kit.shirt},
                              {"trim", &kit.trim},
                              {"trousers", &kit.trousers},
                              {"helmet", &kit.helmet}}) {
        auto it = j.find(key);
        Color c;
        if (it != j.end() && it->is_string() && TryParseHtmlString(it->get<std::string>(), c))
            *field = c;
    }
    return kit;
}

json ParseObject(const std::string& text, const char* what) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Debug::LogWarning(std::string("GameSceneLayout: ") + what +
                          " is not a JSON object; using defaults");
        return json::object();
    }
    return j;
}

// Until the files say otherwise: a ring of fielders 25 m out, the same for every set.
std::array<Vector3, 9> DefaultField() {
    std::array<Vector3, 9> ring{};
    for (int s = 0; s < 9; ++s) {
        float h = (20.0f + 40.0f * s) * Mathf::Deg2Rad;
        ring[s] = {25.0f * std::cos(h), 0.0f, 9.0f + 25.0f * std::sin(h)};
    }
    return ring;
}
}  // namespace

GameSceneLayout GameSceneLayout::Parse(const std::string& sceneText,
                                       const std::string& presetsText) {
    GameSceneLayout out;
    json scene = ParseObject(sceneText, "the scene layout");
    if (auto it = scene.find("actors"); it != scene.end() && it->is_object())
        for (auto& [name, a] : it->items()) {
            Placement p;
            if (a.is_object() && a.contains("position") && ReadVector(a["position"], p.position)) {
                p.yaw = ReadFloat(a, "yaw", 0);
                out.actors[name] = p;
            }
        }
    if (auto it = scene.find("marks"); it != scene.end() && it->is_object())
        for (auto& [name, m] : it->items()) {
            Vector3 v;
            if (ReadVector(m, v)) out.marks[name] = v;
        }
    out.chasePoints = DefaultField();
    if (auto it = scene.find("chasePoints"); it != scene.end() && it->is_array())
        for (size_t i = 0; i < it->size() && i < 9; ++i)
            ReadVector((*it)[i], out.chasePoints[i]);
    if (auto it = scene.find("cameras"); it != scene.end() && it->is_object())
        for (auto& [name, c] : it->items()) {
            CameraPlacement p;
            if (!c.is_object() || !c.contains("position") || !ReadVector(c["position"], p.position))
                continue;
            if (c.contains("euler")) ReadVector(c["euler"], p.euler);
            p.fieldOfView = ReadFloat(c, "fieldOfView", 40);
            out.cameras[name] = p;
        }
    json kits = scene.value("kits", json::object());
    if (kits.is_object()) {
        out.battingKit = ReadKit(kits.value("batting", json::object()), PlayerKit{});
        out.fieldingKit = ReadKit(kits.value("fielding", json::object()), PlayerKit{});
        out.umpireKit = ReadKit(kits.value("umpire", json::object()), PlayerKit{});
    }

    out.fieldPresets.fill(DefaultField());
    json presets = ParseObject(presetsText, "the field presets");
    int read = 0;
    if (auto it = presets.find("presets"); it != presets.end() && it->is_array())
        for (const auto& p : *it) {
            int n = p.is_object() ? p.value("set", 0) : 0;
            if (n < 1 || n > 25 || !p.contains("points") || !p["points"].is_array() ||
                p["points"].size() != 9)
                continue;
            std::array<Vector3, 9> field = DefaultField();
            bool ok = true;
            for (int s = 0; s < 9; ++s)
                ok = ReadVector(p["points"][s], field[s]) && ok;
            if (!ok) continue;
            out.fieldPresets[n - 1] = field;
            ++read;
        }
    if (read != 25)
        Debug::LogWarning("GameSceneLayout: " + std::to_string(read) +
                          " of the 25 field sets read; the others stand in a ring");
    return out;
}

GameSceneLayout GameSceneLayout::Load(const std::string& scenePath,
                                      const std::string& presetsPath) {
    auto scene = Resources::Load<TextAsset>(scenePath);
    auto presets = Resources::Load<TextAsset>(presetsPath);
    if (!scene) Debug::LogWarning("GameSceneLayout: " + scenePath + " is missing; using defaults");
    if (!presets)
        Debug::LogWarning("GameSceneLayout: " + presetsPath + " is missing; using defaults");
    return Parse(scene ? scene->text : "{}", presets ? presets->text : "{}");
}

GameSceneLayout::Placement GameSceneLayout::Actor(const std::string& name,
                                                  Placement fallback) const {
    auto it = actors.find(name);
    if (it != actors.end()) return it->second;
    Debug::LogWarning("GameSceneLayout: no placement for " + name);
    return fallback;
}

Vector3 GameSceneLayout::Mark(const std::string& name, Vector3 fallback) const {
    auto it = marks.find(name);
    if (it != marks.end()) return it->second;
    Debug::LogWarning("GameSceneLayout: no mark " + name);
    return fallback;
}

GameSceneLayout::CameraPlacement GameSceneLayout::Camera(const std::string& name,
                                                         CameraPlacement fallback) const {
    auto it = cameras.find(name);
    if (it != cameras.end()) return it->second;
    Debug::LogWarning("GameSceneLayout: no camera " + name);
    return fallback;
}
