// The shared library of named key poses (assets/animations/poses.json). A pose lists bone
// entries and may start from a "base" pose; chains are resolved when the library is read, so
// each pose is a complete set of bones. A pose that is broken (bad entry, unknown base, a base
// cycle) is logged and left out; the rest of the library stays usable.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/animation/AnimationClip.h"

class PoseLibrary {
public:
    using Pose = std::map<std::string, BonePose, std::less<>>;

    // Null with `error` set when the text is not a pose library at all.
    static std::shared_ptr<const PoseLibrary> Read(std::string_view json, std::string& error);

    const Pose* Find(std::string_view name) const;
    size_t size() const { return poses.size(); }

    // Lays one bone entry over `into`: an Euler triple (degrees) sets the rotation; an object
    // sets its "rot" and/or "pos". Throws std::runtime_error naming `where` when malformed.
    static void MergeEntry(const nlohmann::json& entry, BonePose& into, const std::string& where);
    // Lays every entry of a "bones" (or "targets") object over `pose`.
    static void MergeBones(const nlohmann::json& bones, Pose& pose, const std::string& where);

private:
    std::map<std::string, Pose, std::less<>> poses;
};
