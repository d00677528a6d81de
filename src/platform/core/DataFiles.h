// Small files of the game's own in the user's data folder (beside the preference store): a
// settings file read whole, a log appended line by line. Names are plain file names; anything
// with a folder part or ".." is refused, so nothing is written outside the data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class DataFiles {
public:
    // The file's path in the data folder; nothing for an unsafe name.
    static std::optional<std::filesystem::path> PathOf(std::string_view name);
    // The whole text of the file; nothing when it is absent or unreadable.
    static std::optional<std::string> ReadText(std::string_view name);
    // Appends `line` and a newline; false (logged) when the file cannot be written. Takes a
    // path resolved earlier so a worker thread never reads the environment.
    static bool AppendLine(const std::filesystem::path& file, std::string_view line);
};
