// Version parsing and comparison.
#include "frontend/AppVersion.h"

#include <algorithm>
#include <string>

#include "platform/core/Debug.h"

// Parse turns a dotted version into numbers, and IsNewer compares two of them from the left, where
// the first difference decides. Comparing numbers rather than text puts "1.2.10" after "1.2.9".
std::optional<std::vector<int>> AppVersion::Parse(std::string_view text) {
    std::vector<int> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        // At the last part dot is npos, and substr cuts the huge count to the rest of the text.
        // "1." therefore ends in an empty part and is refused.
        const std::string_view part = text.substr(start, dot - start);
        // Six digits at most keep the value within int, so stoi cannot throw.
        if (part.empty() || part.size() > 6 ||
            !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        parts.push_back(std::stoi(std::string(part)));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

bool AppVersion::IsNewer(std::string_view remote, std::string_view local) {
    const auto r = Parse(remote);
    const auto l = Parse(local);
    if (!r || !l) {
        Debug::LogWarning("Update check: cannot compare version \"" + std::string(remote) +
                          "\" with \"" + std::string(local) + "\"; no update asked");
        return false;
    }
    const size_t n = std::max(r->size(), l->size());
    for (size_t i = 0; i < n; ++i) {
        const int a = i < r->size() ? (*r)[i] : 0;
        const int b = i < l->size() ? (*l)[i] : 0;
        if (a != b) return a > b;
    }
    return false;
}
