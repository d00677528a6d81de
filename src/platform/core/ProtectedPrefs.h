// Anti-tamper layer over Prefs: values are stored obscured and sealed with a keyed MAC, so an
// edited or copied value reads as absent (with one warning) instead of being trusted. The key is
// a setting: $CRICKET_PREFS_KEY, else a random key made once per install in the data folder.
#pragma once

#include <string>
#include <string_view>

class ProtectedPrefs {
public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
    static bool GetBool(std::string_view key, bool defaultValue = false) {
        return GetInt(key, defaultValue ? 1 : 0) != 0;
    }
    // True only when the key holds a value that passes its check.
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static bool Save();
    // Forgets the loaded key (tests that change $CRICKET_PREFS_KEY).
    static void ResetKey();
};
