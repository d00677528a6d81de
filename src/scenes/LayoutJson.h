// Readers for the level-design JSON files under assets/ (ground, match scene, demos). Each one
// takes a value only when it is there and of the right type and otherwise keeps the caller's
// fallback, so one bad entry leaves the rest of a file usable.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/core/Math.h"

struct PlayerKit;

class LayoutJson {
public:
    using json = nlohmann::json;

    // The text as a JSON object; an empty object, with `warning` logged, when it is not one.
    static json ParseObject(const std::string& text, const std::string& warning);

    // [x, y, z] of three numbers into `out`; false, and `out` as it was, for anything else.
    static bool ReadVector(const json& value, Vector3& out);

    // The member `key` of `object`, or `fallback` when it is missing or of another type.
    static Vector3 ReadVector(const json& object, const char* key, Vector3 fallback);
    static float ReadFloat(const json& object, const char* key, float fallback);
    static int ReadInt(const json& object, const char* key, int fallback);  // whole numbers only
    static bool ReadBool(const json& object, const char* key, bool fallback);
    static std::string ReadString(const json& object, const char* key,
                                  const std::string& fallback = {});
    static Color ReadColor(const json& object, const char* key, Color fallback);  // "#RRGGBB", ...

    // The kit colours a level file may set ("shirt", "trim", "trousers", "helmet") over `kit`.
    static PlayerKit ReadKit(const json& object, PlayerKit kit);
};
