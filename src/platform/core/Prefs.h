// The persisted key-value preference store. Values are cached in memory; Save() writes every
// change since the last save in one SQLite transaction (WAL), so a killed process leaves the
// store as of its last completed Save. The store lives in $CRICKET_DATA_DIR, else
// $XDG_DATA_HOME/cricket, else ~/.local/share/cricket.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Prefs {
public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);
    // Every key held, in order.
    static std::vector<std::string> Keys();
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes all changes in one transaction; false (and logged) when the disk refused it.
    static bool Save();

    // True once after a store that could not be read was moved aside (kept beside it under a
    // dated name) and a fresh one made, so the game can tell the player.
    static bool TakeStoreReset();

    // The folder the store lives in (created on first use).
    static std::string DataDirectory();
    // Drops the in-memory cache and the open database without saving; the next call reopens
    // from disk (tests use this to see what a new process would see).
    static void Close();
    // From now on the store starts empty and never touches the disk: a run that must neither
    // read nor change the player's saved data (the computer-played demo match). Unsaved
    // changes are dropped either way; false goes back to the store on disk.
    static void KeepInMemory(bool inMemory = true);
};
