// A team's colour as the kits, jersey backs and flag tiles use it: the team lists' text read
// with the platform's HTML colour reader, so "#0B6E3A" and the lists' bare "0B6E3A" mean the same.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Math.h"

struct TeamRecord;

class TeamColour {
public:
    // The colour of the text; white (the lists' default "FFFFFF") when the text is absent or
    // empty, and white with a warning when it does not read as a colour.
    static Color Parse(const std::optional<std::string>& text);
    static Color Of(const TeamRecord& team);
};
