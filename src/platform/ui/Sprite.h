// What an Image shows: a texture (by resource path; the drawing backend loads the file, or a
// picture the game made in memory) and/or a solid colour multiplied into the Image's colour.
// Resources::Load<Sprite>("Flags/PAK") finds assets/Flags/PAK.png (or .jpg).
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Math.h"

class Texture2D;

struct Sprite {
    std::string name;
    std::string texturePath;     // resource path; "" = solid colour only
    std::filesystem::path file;  // the image file for the backend; empty when solid
    Color color = Color::white();
    std::shared_ptr<const Texture2D> picture;  // made in memory; drawn instead of a file

    // Null when no image file exists at the path.
    static std::shared_ptr<Sprite> LoadResource(const std::string& path);
    static std::shared_ptr<Sprite> Solid(Color color, std::string name = "Solid");
    // A picture made at run time (null picture: a plain white sprite).
    static std::shared_ptr<Sprite> FromPicture(std::shared_ptr<const Texture2D> picture,
                                               std::string name);
};
