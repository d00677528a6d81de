// A team's or country's flag as the panels show it: the scene's flag picture of the
// abbreviation, else the abbreviation on a tile of the team's colour.
#pragma once

#include <string>

#include "platform/core/Object.h"

class Image;
class Text;
struct TeamRecord;

struct FlagView {
    Ref<Image> tile;
    Ref<Text> label;

    void Show(const std::string& abbreviation, const std::string& hexColour = "");
    void Show(const TeamRecord& team);
};
