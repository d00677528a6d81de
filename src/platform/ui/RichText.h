// Rich-text labels: <b>, <i>, <color=#RRGGBB|#RRGGBBAA|name> and <size=N> tags, nested, turned
// into runs of one style. A tag that is malformed, unknown or closes nothing stays as text.
// Lines split at '\n'.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

struct TextRun {
    std::string text;
    Color color = Color::white();
    float size = 14.0f;
    bool bold = false;
    bool italic = false;
    bool colorTagged = false;  // `color` came from a tag (else it is the label's colour)
};
using TextLine = std::vector<TextRun>;

// `base` is the untagged style (its text is ignored). With `rich` false the text is taken as is.
std::vector<TextLine> ParseRichText(std::string_view text, const TextRun& base, bool rich = true);
// The text without tags (what a reader sees), lines joined with '\n'.
std::string PlainText(const std::vector<TextLine>& lines);
