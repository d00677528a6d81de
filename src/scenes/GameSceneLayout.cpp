// Reading the match scene's level-design files. Every value has a fallback, so a broken file
// still gives a scene the engine can run in; what was missing is logged.
#include "scenes/GameSceneLayout.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/core/Resources.h"
#include "scenes/LayoutJson.h"

namespace {
using nlohmann::json;

// Until the files say otherwise: a ring of fielders 25 m out, the same for every set.
std::array<Vector3, 9> DefaultField() {
    std::array<Vector3, 9> ring{};
    for (int s = 0; s < 9; ++s) {
        // Headings run 20, 60 and so on up to 340 degrees about a centre 9 m along +z, not about
        // the origin; slot 4, at 180, stands at about (-25, 0, 9).
        float h = (20.0f + 40.0f * s) * Mathf::Deg2Rad;
        ring[s] = {25.0f * std::cos(h), 0.0f, 9.0f + 25.0f * std::sin(h)};
    }
    return ring;
}

// The named entry of a table the files filled, or the fallback with a warning.
template <class T>
T Entry(const std::map<std::string, T>& table, const std::string& name, T fallback,
        const char* missing) {
    auto it = table.find(name);
    if (it != table.end()) return it->second;
    // The inner brackets make a std::string of missing and name first; without them two character
    // pointers would be added, which does not compile.
    Debug::LogWarning("GameSceneLayout: " + (missing + name));
    return fallback;
}
}  // namespace

// The two texts are read independently, so a broken one costs only its own values. Defaults go in
// before the lists are read, and entries that cannot be used are skipped.
GameSceneLayout GameSceneLayout::Parse(const std::string& sceneText,
                                       const std::string& presetsText) {
    GameSceneLayout out;
    json scene = LayoutJson::ParseObject(
        sceneText, "GameSceneLayout: the scene layout is not a JSON object; using defaults");
    if (auto it = scene.find("actors"); it != scene.end() && it->is_object())
        for (auto& [name, a] : it->items()) {
            Placement p;
            // The contains test comes before a["position"], because indexing a non-const json
            // object inserts a missing key. An actor without a readable position is left out even
            // if it has a yaw, so Actor() later hands back its caller's fallback.
            if (a.is_object() && a.contains("position") &&
                LayoutJson::ReadVector(a["position"], p.position)) {
                p.yaw = LayoutJson::ReadFloat(a, "yaw", 0);
                out.actors[name] = p;
            }
        }
    if (auto it = scene.find("marks"); it != scene.end() && it->is_object())
        for (auto& [name, m] : it->items()) {
            Vector3 v;
            if (LayoutJson::ReadVector(m, v)) out.marks[name] = v;
        }
    out.chasePoints = DefaultField();
    // The list overlays the ring slot by slot: four points touch slots 0 to 3 and leave 4 to 8 as
    // they were, and entries past the ninth are ignored.
    if (auto it = scene.find("chasePoints"); it != scene.end() && it->is_array())
        for (size_t i = 0; i < it->size() && i < 9; ++i)
            LayoutJson::ReadVector((*it)[i], out.chasePoints[i]);
    if (auto it = scene.find("cameras"); it != scene.end() && it->is_object())
        for (auto& [name, c] : it->items()) {
            CameraPlacement p;
            // Only the position is required. A camera without one is left out, while a missing
            // euler or field of view takes its default.
            if (!c.is_object() || !c.contains("position") ||
                !LayoutJson::ReadVector(c["position"], p.position))
                continue;
            p.euler = LayoutJson::ReadVector(c, "euler", p.euler);
            p.fieldOfView = LayoutJson::ReadFloat(c, "fieldOfView", 40);
            out.cameras[name] = p;
        }
    // A missing "kits" reads as an empty object. If it is there but is some other type, the block
    // is skipped and all three kits stay default-constructed.
    json kits = scene.value("kits", json::object());
    if (kits.is_object()) {
        out.battingKit = LayoutJson::ReadKit(kits.value("batting", json::object()), PlayerKit{});
        out.fieldingKit = LayoutJson::ReadKit(kits.value("fielding", json::object()), PlayerKit{});
        out.umpireKit = LayoutJson::ReadKit(kits.value("umpire", json::object()), PlayerKit{});
    }

    // All 25 sets start as the ring, so a set that is absent or rejected below still has nine
    // usable positions.
    out.fieldPresets.fill(DefaultField());
    json presets = LayoutJson::ParseObject(
        presetsText, "GameSceneLayout: the field presets is not a JSON object; using defaults");
    int read = 0;
    if (auto it = presets.find("presets"); it != presets.end() && it->is_array())
        for (const auto& p : *it) {
            int n = LayoutJson::ReadInt(p, "set", 0);
            // Sets are numbered from 1, so the 0 given for a missing "set" fails the range test.
            // The order matters too: p is const, and indexing a const json object with an absent
            // key is undefined, so contains must come first.
            if (n < 1 || n > 25 || !p.contains("points") || !p["points"].is_array() ||
                p["points"].size() != 9)
                continue;
            // Points are read into a local copy, so a set with even one bad point is dropped whole
            // instead of leaving a mix of read and ring positions.
            std::array<Vector3, 9> field = DefaultField();
            bool ok = true;
            for (int s = 0; s < 9; ++s)
                ok = LayoutJson::ReadVector(p["points"][s], field[s]) && ok;
            if (!ok) continue;
            // Set 1 goes to index 0 and set 25 to index 24; if a number appears twice, the later
            // entry wins.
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
    // A missing file is parsed as an empty object, so it takes the same default path as an empty
    // layout. Missing presets therefore log twice: once for the file, then as 0 of the 25 sets
    // read.
    return Parse(scene ? scene->text : "{}", presets ? presets->text : "{}");
}

// Actors, marks and cameras have separate tables, so one name may appear in each without clashing.
GameSceneLayout::Placement GameSceneLayout::Actor(const std::string& name,
                                                  Placement fallback) const {
    return Entry(actors, name, fallback, "no placement for ");
}

Vector3 GameSceneLayout::Mark(const std::string& name, Vector3 fallback) const {
    return Entry(marks, name, fallback, "no mark ");
}

GameSceneLayout::CameraPlacement GameSceneLayout::Camera(const std::string& name,
                                                         CameraPlacement fallback) const {
    return Entry(cameras, name, fallback, "no camera ");
}
