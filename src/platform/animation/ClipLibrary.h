// Clip sets read from assets/animations/<set>/*.json with the shared pose library
// (assets/animations/poses.json). Each set is read once per assets folder and shared, so the
// 22 players of a match hold one copy of their clips.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

class AnimationClip;
class PoseLibrary;

class ClipLibrary {
public:
    using ClipSet = std::vector<std::shared_ptr<const AnimationClip>>;

    // Every readable clip of the set, by name order; broken files are logged and left out.
    static std::shared_ptr<const ClipSet> LoadSet(std::string_view set);
    // The pose library of the current assets folder (empty when missing or broken).
    static std::shared_ptr<const PoseLibrary> Poses();
    // Forgets what was read, so edited files are read again.
    static void ClearCache();
};
