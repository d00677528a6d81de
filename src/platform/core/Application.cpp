/*
 * Answers the game's questions about its surroundings and passes quit requests on to the runtime.
 * Reachability and language are worked out afresh on each call from environment variables, and
 * reachability also from a static flag and a marker file, so a change shows at the next call.
 * OpenURL checks an address, records it and then hands it to the installed opener, with a warning
 * when it is refused or fails to open.
 */
#include "platform/core/Application.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/core/DataFiles.h"
#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"

void Application::Quit() {
    Runtime::Get().Quit();
}
bool Application::isQuitting() {
    return Runtime::Get().quitRequested();
}

// One sign of being offline is enough. The variable counts only when it is exactly "1", so "0" or
// "true" leaves the game online. A carrier connection is not reported from here.
NetworkReachability Application::internetReachability() {
    const char* env = std::getenv("CRICKET_OFFLINE");
    if (offline || (env && std::strcmp(env, "1") == 0)) return NetworkReachability::NotReachable;
    // The error-code overload makes a failed lookup count as no marker instead of throwing.
    std::error_code error;
    if (auto marker = DataFiles::PathOf("offline");
        marker && std::filesystem::exists(*marker, error))
        return NetworkReachability::NotReachable;
    return NetworkReachability::ReachableViaLocalAreaNetwork;
}

namespace {
// ISO 639-1 code -> language.
constexpr std::array<std::pair<const char*, SystemLanguage>, 16> kLanguages{{
    {"ar", SystemLanguage::Arabic},
    {"bn", SystemLanguage::Bengali},
    {"zh", SystemLanguage::Chinese},
    {"en", SystemLanguage::English},
    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},
    {"hi", SystemLanguage::Hindi},
    {"id", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},
    {"pt", SystemLanguage::Portuguese},
    {"ru", SystemLanguage::Russian},
    {"es", SystemLanguage::Spanish},
    {"tr", SystemLanguage::Turkish},
    {"ur", SystemLanguage::Urdu},
}};

// Only `s` is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}
// A refused address as it may be logged: no control characters, not too long.
std::string Printable(std::string_view url) {
    // Bytes are compared as unsigned, so UTF-8 text passes unchanged. An address of 250 bytes
    // comes out as its first 200 plus three dots.
    std::string out;
    for (char c : url.substr(0, 200))
        out += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    return url.size() > 200 ? out + "..." : out;
}
}  // namespace

SystemLanguage Application::systemLanguage() {
    const char* value = nullptr;
    // An empty variable counts as unset, and the search moves on to the next.
    for (const char* var : {"CRICKET_LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) {
            value = v;
            break;
        }
    if (!value || std::strcmp(value, "C") == 0 || std::strcmp(value, "POSIX") == 0)
        return SystemLanguage::English;
    // Takes just the leading letters, so "de_DE.UTF-8" and "DE" both give "de". The match is on
    // the whole code: "deu" gives Unknown.
    std::string code;
    for (const char* p = value; *p && std::isalpha(static_cast<unsigned char>(*p)); ++p)
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    for (const auto& [iso, language] : kLanguages)
        if (code == iso) return language;
    return SystemLanguage::Unknown;
}

bool Application::OpenURL(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    bool clean = !rest.empty() && rest.front() != '/';
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) clean = false;
    if (!clean) {
        Debug::LogWarning("OpenURL refused '" + Printable(url) +
                          "': only http and https addresses are opened");
        return false;
    }
    // Recorded before the opener runs, so an address stays listed even when opening fails. Without
    // an opener the call counts as a success.
    openedUrls.emplace_back(url);
    if (!urlOpener) return true;
    bool opened = urlOpener(std::string(url));
    if (!opened) Debug::LogWarning("OpenURL could not open '" + std::string(url) + "'");
    return opened;
}
