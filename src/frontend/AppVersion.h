// Dotted version numbers ("1.2.10") for the forced-update check: the prompt is asked for only
// when the remote version is newer than the running one.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

class AppVersion {
public:
    // The numbers of "1.2.10"; none for an empty text, an empty part or anything not a digit.
    static std::optional<std::vector<int>> Parse(std::string_view text);
    // Remote newer than local (missing parts count as 0: "1.2" equals "1.2.0"). An unparsable
    // version on either side is logged and asks nothing.
    static bool IsNewer(std::string_view remote, std::string_view local);
};
