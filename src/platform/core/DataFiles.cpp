// Data-folder files: name checks, whole reads and line appends.
#include "platform/core/DataFiles.h"

#include <fstream>
#include <sstream>

#include "platform/core/Debug.h"
#include "platform/core/Prefs.h"

std::optional<std::filesystem::path> DataFiles::PathOf(std::string_view name) {
    if (name.empty() || name.find('/') != std::string_view::npos ||
        name.find('\\') != std::string_view::npos || name == "." || name == "..") {
        Debug::LogWarning("DataFiles: refusing the file name '" + std::string(name) + "'");
        return std::nullopt;
    }
    std::filesystem::path dir = Prefs::DataDirectory();
    std::error_code ec;
    // Errors go into ec rather than being thrown, so a folder that cannot be made shows up later
    // as a failed open.
    std::filesystem::create_directories(dir, ec);
    return dir / std::string(name);
}

std::optional<std::string> DataFiles::ReadText(std::string_view name) {
    auto path = PathOf(name);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file still gives an empty string, not nullopt: only the open decides between the
    // two.
    text << in.rdbuf();
    return text.str();
}

bool DataFiles::AppendLine(const std::filesystem::path& file, std::string_view line) {
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (out) out << line << '\n';
    // A failed open skips the write above and lands here with the stream still in its failed
    // state, so one test reports both cases.
    if (!out) {
        Debug::LogError("DataFiles: could not append to " + file.string());
        return false;
    }
    return true;
}
