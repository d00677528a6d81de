/*
 * Loads clip sets and the shared pose library from JSON under the assets directory and keeps them
 * for later callers. LoadSet fetches the poses first, because ClipReader is given them with each
 * clip's text. Both caches are keyed by the assets directory, so changing it leads to a fresh
 * load.
 */
#include "platform/animation/ClipLibrary.h"

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipReader.h"
#include "platform/animation/PoseLibrary.h"
#include "platform/core/Debug.h"
#include "platform/core/Resources.h"

namespace {

struct Cache {
    std::map<std::string, std::shared_ptr<const ClipLibrary::ClipSet>, std::less<>> sets;
    std::map<std::string, std::shared_ptr<const PoseLibrary>, std::less<>> poses;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

std::optional<std::string> ReadJson(const std::string& resourcePath) {
    auto file = Resources::FindFile(resourcePath, {".json"});
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::shared_ptr<const PoseLibrary> ClipLibrary::Poses() {
    std::string dir = Resources::AssetsDirectory().string();
    auto& poses = TheCache().poses;
    if (auto it = poses.find(dir); it != poses.end()) return it->second;
    std::shared_ptr<const PoseLibrary> lib;
    if (auto text = ReadJson("animations/poses")) {
        std::string error;
        lib = PoseLibrary::Read(*text, error);
        if (!lib) Debug::LogError("animations/poses.json: " + error + "; no poses loaded");
    }
    // An empty library is cached after a failure too, so callers get a non-null pointer and the
    // error is logged once until the cache is cleared.
    if (!lib) lib = std::make_shared<PoseLibrary>();
    poses.emplace(dir, lib);
    return lib;
}

std::shared_ptr<const ClipLibrary::ClipSet> ClipLibrary::LoadSet(std::string_view set) {
    std::string key = Resources::AssetsDirectory().string() + "|" + std::string(set);
    auto& sets = TheCache().sets;
    if (auto it = sets.find(key); it != sets.end()) return it->second;
    auto clips = std::make_shared<ClipSet>();
    std::string folder = "animations/" + std::string(set);
    if (set.empty() || set.find('/') != std::string_view::npos || !Resources::IsSafePath(folder)) {
        Debug::LogError("clip set '" + std::string(set) + "' is not a set name");
        // Returned without being cached, so each request for a bad name logs again.
        return clips;
    }
    auto poses = Poses();
    for (const std::string& path : Resources::ListFolder(folder)) {
        auto text = ReadJson(path);
        if (!text) continue;  // not a clip file
        // Drops the folder and its slash: animations/hero/run becomes run.
        std::string name = path.substr(folder.size() + 1);
        std::string error;
        // A clip that fails to read is reported and skipped, and the rest of the set still loads.
        if (auto clip = ClipReader::Read(*text, name, poses.get(), error))
            clips->push_back(std::move(clip));
        else
            Debug::LogError(path + ".json: " + error + "; clip left out");
    }
    sets.emplace(key, clips);
    return clips;
}

// Sets and poses already handed out live on through their shared pointers; only later requests
// read the files again.
void ClipLibrary::ClearCache() {
    TheCache().sets.clear();
    TheCache().poses.clear();
}
