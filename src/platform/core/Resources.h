// Assets by path, without extension, relative to the assets folder ($CRICKET_ASSETS_DIR, else
// the folder the build points at). Load returns null when the asset is absent. A type T is
// loadable when it has `static std::shared_ptr<T> LoadResource(const std::string& path)`.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameObject;
class Transform;

struct TextAsset {
    std::string name;
    std::string text;
    static std::shared_ptr<TextAsset> LoadResource(const std::string& path);
};

class Resources {
public:
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return T::LoadResource(std::string(path));
    }
    // Every asset of type T directly inside `folder`, by name order.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& p : ListFolder(folder))
            if (auto a = T::LoadResource(p)) out.push_back(std::move(a));
        return out;
    }

    // Object templates ("Prefabs/...") are builder functions registered by path.
    using Builder = std::function<GameObject*(Transform* parent)>;
    static void RegisterTemplate(std::string_view path, Builder builder);
    static bool HasTemplate(std::string_view path);
    // Builds the template's object tree under `parent`; null (logged) when none is registered.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);

    static std::filesystem::path AssetsDirectory();
    // The file for `path` with one of `extensions` (".xml", ".txt", ...), if it exists.
    static std::optional<std::filesystem::path> FindFile(
        std::string_view path, const std::vector<std::string>& extensions);
    // Resource paths (no extension) of the files directly in `folder`.
    static std::vector<std::string> ListFolder(std::string_view folder);
    // Rejects absolute paths and "..": resource paths never leave the assets folder.
    static bool IsSafePath(std::string_view path);
};
