// Reads a clip file (JSON) into an AnimationClip, resolving each key's pose from the pose
// library into per-target values. A file that breaks the format gives no clip and one line
// saying what is wrong; nothing in it is trusted to be the right type or order.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class AnimationClip;
class PoseLibrary;

class ClipReader {
public:
    // `name` is the clip's name (its file name); empty takes the file's "name". `poses` may be
    // null when no library is at hand (then any key naming a pose is an error).
    static std::shared_ptr<AnimationClip> Read(std::string_view json, std::string_view name,
                                               const PoseLibrary* poses, std::string& error);
};
