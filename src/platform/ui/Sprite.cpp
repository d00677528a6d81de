// Sprites by resource path: only the file's existence is checked here.
#include "platform/ui/Sprite.h"

#include "platform/core/Resources.h"

std::shared_ptr<Sprite> Sprite::LoadResource(const std::string& path) {
    auto file = Resources::FindFile(path, {".png", ".jpg", ".jpeg"});
    if (!file) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->name = file->stem().string();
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
