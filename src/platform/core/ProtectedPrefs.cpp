#include "platform/core/ProtectedPrefs.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Prefs.h"
#include "platform/core/Sha256.h"

// Stored form: "pp1:" + hex(value XOR keystream) + ":" + hex(first 16 bytes of the MAC).
// The MAC covers the key name, the type and the value, so a value moved to another key fails too.

namespace {

std::optional<std::string> secret;
constexpr std::string_view kSealedPrefix = "pp1:";
// A sealed marker: when it fails, the key itself has changed since the values were sealed.
constexpr std::string_view kKeyCheck = "ProtectedPrefsKeyCheck";

std::vector<std::string> SealedKeys() {
    std::vector<std::string> keys;
    for (const std::string& key : Prefs::Keys())
        if (key != kKeyCheck && Prefs::GetString(key).rfind(kSealedPrefix, 0) == 0)
            keys.push_back(key);
    return keys;
}

// Sealed values under a lost or changed key can never pass their check again: drop them all,
// naming them in one warning, rather than warning at every read for ever.
void ResetSealedValues(const char* why) {
    const std::vector<std::string> keys = SealedKeys();
    if (keys.empty()) return;
    std::string names;
    for (const std::string& key : keys) {
        names += (names.empty() ? "" : ", ") + key;
        Prefs::DeleteKey(key);
    }
    Debug::LogWarning(std::string("protected prefs: the install key ") + why + "; reset " +
                      std::to_string(keys.size()) + " sealed values: " + names);
}

std::string LoadSecret() {
    if (const char* k = std::getenv("CRICKET_PREFS_KEY"); k && *k) return k;
    // No setting: one random key per install, kept beside the store (owner-only).
    std::filesystem::path file = std::filesystem::path(Prefs::DataDirectory()) / "prefs.key";
    {
        std::ifstream in(file);
        std::string s;
        if (in && std::getline(in, s) && s.size() >= 32) return s;
    }
    ResetSealedValues("is missing");
    std::random_device rd;
    std::string s;
    const char* hex = "0123456789abcdef";
    for (int i = 0; i < 64; ++i)
        s += hex[rd() % 16];
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::trunc);
    out << s << "\n";
    out.close();
    std::filesystem::permissions(
        file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
        std::filesystem::perm_options::replace, ec);
    if (!out)
        Debug::LogWarning(
            "protected prefs: cannot keep the install key; values will not survive a restart");
    return s;
}

std::optional<std::string> Open(std::string_view key, char type, bool warn = true);
void Seal(std::string_view key, char type, const std::string& value);

const std::string& Secret() {
    if (secret) return *secret;
    secret = LoadSecret();
    if (Prefs::HasKey(kKeyCheck) && !Open(kKeyCheck, 's', false)) ResetSealedValues("has changed");
    if (!Prefs::HasKey(kKeyCheck) || !Open(kKeyCheck, 's', false)) Seal(kKeyCheck, 's', "ok");
    return *secret;
}

std::string Hex(const uint8_t* data, size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

std::optional<std::string> Unhex(std::string_view hex) {
    if (hex.size() % 2) return std::nullopt;
    std::string out;
    for (size_t i = 0; i < hex.size(); i += 2) {
        unsigned v = 0;
        auto r = std::from_chars(hex.data() + i, hex.data() + i + 2, v, 16);
        if (r.ec != std::errc() || r.ptr != hex.data() + i + 2) return std::nullopt;
        out += static_cast<char>(v);
    }
    return out;
}

std::string Keystream(std::string_view key, size_t n) {
    std::string out;
    for (uint32_t block = 0; out.size() < n; ++block) {
        Digest256 d = HmacSha256(Secret(), "ks|" + std::string(key) + "|" + std::to_string(block));
        out.append(d.begin(), d.end());
    }
    out.resize(n);
    return out;
}

std::string Mac(std::string_view key, char type, std::string_view value) {
    Digest256 d = HmacSha256(
        Secret(), std::string("mac|") + type + "|" + std::string(key) + "|" + std::string(value));
    return Hex(d.data(), 16);
}

void Seal(std::string_view key, char type, const std::string& value) {
    std::string ks = Keystream(key, value.size());
    std::string mixed(value.size(), '\0');
    for (size_t i = 0; i < value.size(); ++i)
        mixed[i] = static_cast<char>(value[i] ^ ks[i]);
    Prefs::SetString(key, "pp1:" + std::string(1, type) + ":" +
                              Hex(reinterpret_cast<const uint8_t*>(mixed.data()), mixed.size()) +
                              ":" + Mac(key, type, value));
}

// The value, when the key holds a sealed value of `type` that passes its check.
std::optional<std::string> Open(std::string_view key, char type, bool warn) {
    Secret();  // first: loading the key may reset the stored values
    if (!Prefs::HasKey(key)) return std::nullopt;
    std::string stored = Prefs::GetString(key, "");
    // A value that is not what was sealed is dropped, so it is named once and then reads as
    // unset.
    auto fail = [&](const char* why) -> std::optional<std::string> {
        if (!warn) return std::nullopt;
        Debug::LogWarning("protected prefs: value of '" + std::string(key) + "' " + why +
                          "; reset to its default");
        Prefs::DeleteKey(key);
        return std::nullopt;
    };
    if (stored.rfind(kSealedPrefix, 0) != 0 || stored.size() < 8 || stored[5] != ':')
        return fail("is not sealed");
    if (stored[4] != type) {
        // Read as another type: the caller's mistake, not tampering; the value stays.
        if (warn)
            Debug::LogWarning("protected prefs: value of '" + std::string(key) +
                              "' has another type; ignoring it");
        return std::nullopt;
    }
    size_t colon = stored.find(':', 6);
    if (colon == std::string::npos) return fail("is malformed");
    auto mixed = Unhex(std::string_view(stored).substr(6, colon - 6));
    if (!mixed) return fail("is malformed");
    std::string ks = Keystream(key, mixed->size());
    std::string value(mixed->size(), '\0');
    for (size_t i = 0; i < mixed->size(); ++i)
        value[i] = static_cast<char>((*mixed)[i] ^ ks[i]);
    if (Mac(key, type, value) != std::string_view(stored).substr(colon + 1))
        return fail("failed its check");
    return value;
}

}  // namespace

void ProtectedPrefs::SetInt(std::string_view key, int value) {
    Seal(key, 'i', std::to_string(value));
}

int ProtectedPrefs::GetInt(std::string_view key, int defaultValue) {
    auto v = Open(key, 'i');
    if (!v) return defaultValue;
    int out = defaultValue;
    auto r = std::from_chars(v->data(), v->data() + v->size(), out);
    return r.ec == std::errc() ? out : defaultValue;
}

void ProtectedPrefs::SetFloat(std::string_view key, float value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    Seal(key, 'f', std::string(buf, r.ptr));
}

float ProtectedPrefs::GetFloat(std::string_view key, float defaultValue) {
    auto v = Open(key, 'f');
    if (!v) return defaultValue;
    float out = defaultValue;
    auto r = std::from_chars(v->data(), v->data() + v->size(), out);
    return r.ec == std::errc() ? out : defaultValue;
}

void ProtectedPrefs::SetString(std::string_view key, std::string_view value) {
    Seal(key, 's', std::string(value));
}

std::string ProtectedPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto v = Open(key, 's');
    return v ? *v : std::string(defaultValue);
}

bool ProtectedPrefs::HasKey(std::string_view key) {
    for (char type : {'i', 'f', 's'})
        if (Open(key, type, false)) return true;
    return false;
}

void ProtectedPrefs::DeleteKey(std::string_view key) {
    Prefs::DeleteKey(key);
}
bool ProtectedPrefs::Save() {
    return Prefs::Save();
}
void ProtectedPrefs::ResetKey() {
    secret.reset();
}
