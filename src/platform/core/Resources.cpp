/*
 * Turns asset paths without extension into files under the assets folder, and keeps a table of
 * object builders by path. A file lookup checks the path, then tries each candidate extension in
 * turn; text loading builds on that and reads the whole file. A template must be registered before
 * it is instantiated, and its builder runs between the runtime's BeginBuild and EndBuild.
 */
#include "platform/core/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"

#ifndef CRICKET_DEFAULT_ASSETS
#define CRICKET_DEFAULT_ASSETS "assets"
#endif

namespace {
std::map<std::string, Resources::Builder, std::less<>>& Templates() {
    static std::map<std::string, Resources::Builder, std::less<>> t;
    return t;
}
}  // namespace

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    std::filesystem::path p{std::string(path)};
    // Compared part by part, so "a..b/c" passes while "a/../c" is refused.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

std::filesystem::path Resources::AssetsDirectory() {
    if (const char* d = std::getenv("CRICKET_ASSETS_DIR"); d && *d) return d;
    return CRICKET_DEFAULT_ASSETS;
}

std::optional<std::filesystem::path> Resources::FindFile(
    std::string_view path, const std::vector<std::string>& extensions) {
    if (!IsSafePath(path)) {
        Debug::LogWarning("resource path '" + std::string(path) +
                          "' is not inside the assets folder");
        return std::nullopt;
    }
    std::filesystem::path base = AssetsDirectory() / std::string(path);
    std::error_code ec;
    for (const auto& ext : extensions) {
        std::filesystem::path p = base;
        // Appends to the file name and replaces nothing: "data.v2" with ".txt" becomes
        // "data.v2.txt". The first extension that exists wins.
        p += ext;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

std::vector<std::string> Resources::ListFolder(std::string_view folder) {
    std::vector<std::string> out;
    // An empty folder means the assets folder itself; IsSafePath refuses empty paths, so it is let
    // through here.
    if (!folder.empty() && !IsSafePath(folder)) return out;
    std::filesystem::path dir = AssetsDirectory() / std::string(folder);
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
        if (!e.is_regular_file()) continue;
        std::string stem = e.path().stem().string();
        out.push_back(folder.empty() ? stem : std::string(folder) + "/" + stem);
    }
    std::sort(out.begin(), out.end());
    // Files that differ only in extension share one resource path. unique drops only neighbours,
    // so the sort must come first.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::shared_ptr<TextAsset> TextAsset::LoadResource(const std::string& path) {
    auto file = Resources::FindFile(path, {".xml", ".txt", ".json", ".csv", ".bytes", ""});
    if (!file) return nullptr;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream ss;
    ss << in.rdbuf();
    auto asset = std::make_shared<TextAsset>();
    asset->name = file->stem().string();
    asset->text = ss.str();
    return asset;
}

void Resources::RegisterTemplate(std::string_view path, Builder builder) {
    Templates()[std::string(path)] = std::move(builder);
}

bool Resources::HasTemplate(std::string_view path) {
    return Templates().find(path) != Templates().end();
}

GameObject* Resources::Instantiate(std::string_view path, Transform* parent) {
    auto it = Templates().find(path);
    if (it == Templates().end()) {
        Debug::LogError("no object template '" + std::string(path) + "'");
        return nullptr;
    }
    auto& rt = Runtime::Get();
    // Components attached by the builder wait for EndBuild, so no Awake sees a half-built tree.
    rt.BeginBuild();
    GameObject* obj = it->second(parent);
    rt.EndBuild();
    return obj;
}
