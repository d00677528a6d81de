// Sprites by resource path (only the file's existence is checked here) and made pictures.
#include "platform/ui/Sprite.h"

#include "platform/core/Resources.h"

std::shared_ptr<Sprite> Sprite::LoadResource(const std::string& path) {
    auto file = Resources::FindFile(path, {".png", ".jpg", ".jpeg"});
    if (!file) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->name = file->stem().string();
    // For "Flags/PAK" the name is "PAK"; texturePath keeps the path as the caller gave it, while
    // file holds the one that was found.
    s->texturePath = path;
    s->file = *file;
    return s;
}

std::shared_ptr<Sprite> Sprite::Solid(Color color, std::string name) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->color = color;
    return s;
}

std::shared_ptr<Sprite> Sprite::FromPicture(std::shared_ptr<const Texture2D> picture,
                                            std::string name) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    // With a null picture the sprite keeps its white colour and has neither a path nor a file.
    s->picture = std::move(picture);
    return s;
}
