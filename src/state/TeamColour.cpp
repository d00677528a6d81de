/*
 * Turns colour text into a Color without failing: Of passes a team's text to Parse, which answers
 * white for missing or unreadable text.
 */
#include "state/TeamColour.h"

#include "platform/core/Debug.h"
#include "state/Records.h"

Color TeamColour::Parse(const std::optional<std::string>& text) {
    if (!text || text->empty()) return Color::white();
    Color c;
    if (TryParseHtmlString(*text, c)) return c;
    Debug::LogWarning("Team colour \"" + *text + "\" is not a colour; using white");
    return Color::white();
}

Color TeamColour::Of(const TeamRecord& team) {
    return Parse(team.color);
}
