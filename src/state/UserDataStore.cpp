// Wallet changes through the protected store, and the "Settings" text in locale-independent form.
#include "state/UserDataStore.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "match/SoundController.h"
#include "platform/app/QualitySettings.h"
#include "platform/core/Debug.h"
#include "platform/core/Prefs.h"
#include "platform/core/ProtectedPrefs.h"
#include "state/GameState.h"
#include "state/TeamDataLoader.h"

namespace {

constexpr std::string_view kSettingsKey = "Settings";
constexpr std::string_view kArcadeSixesKey = "ArcadeSixes";

// The stored balance wins over the GameState copy. A missing balance leaves the copy, and so does
// one that fails its check (the protected layer warns about it). The caller saves.
void AddToBalance(const std::string& key, int& balance, int amount) {
    balance = ProtectedPrefs::GetInt(key, balance);
    // Summed in 64 bits because an int sum could overflow before the clamp: 2147483000 + 1000
    // gives 2147484000, stored as 2147483647, and 50 - 80 gives -30, stored as 0.
    const long long total = static_cast<long long>(balance) + amount;
    balance = static_cast<int>(std::clamp<long long>(total, 0, INT_MAX));
    ProtectedPrefs::SetInt(key, balance);
}

// The defaults serve twice: LoadSettings applies them when no text can be read, and ParseSettings
// starts from them before it overwrites the fields.
struct Settings {
    int musicOn = 1;
    int soundOn = 1;
    float musicVolume = 1.0f;
    float soundVolume = 1.0f;
    int graphicsQuality = QualitySettings::freshInstallLevel;
    int commentaryOn = 1;
    int commentaryLanguage = 0;
};

// A tampered or old text may hold anything: switches are 0 or 1, volumes 0..1, quality 0..3.
void Apply(const Settings& s) {
    auto flag = [](int v) { return v == 1 ? 1 : 0; };
    // std::clamp hands NaN straight back, so non-finite volumes are caught first and become full
    // volume.
    auto volume = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; };
    GameState::musicOn = flag(s.musicOn);
    GameState::soundOn = flag(s.soundOn);
    GameState::musicVolume = volume(s.musicVolume);
    GameState::soundVolume = volume(s.soundVolume);
    GameState::graphicsQuality = std::clamp(s.graphicsQuality, 0, 3);
    // The renderer takes the saved level now, at start-up, before any ground is built.
    QualitySettings::SetQualityLevel(GameState::graphicsQuality);
    GameState::commentaryOn = flag(s.commentaryOn);
    // Goes through the same switch rule, so a language other than 1 becomes 0.
    GameState::commentaryLanguage = flag(s.commentaryLanguage);
}

// Returns views into `text`, which must outlive them. There is one item more than there are
// separators, so "1|0|" gives "1", "0" and an empty item, and empty text gives a single empty
// item.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> items;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            items.push_back(text.substr(start));
            return items;
        }
        items.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// std::from_chars / std::to_chars never consult the process locale, so "." stays the decimal
// point whatever the device language.
template <typename T>
bool Parse(std::string_view item, T& out) {
    // The whole item must be consumed: "12" reads, "12x" and an empty item fail, and `out` is
    // written only on success.
    item = Trim(item);
    if (item.empty()) return false;
    T value{};
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
    if (error != std::errc() || end != item.data() + item.size()) return false;
    // std::from_chars also reads "inf" and "nan" as floating-point values, so success alone does
    // not prove a usable number.
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return false;
    }
    out = value;
    return true;
}

std::string FormatFloat(float value) {
    // Seven significant digits fit well within the 32 characters; 1.0f is written as "1" and 0.5f
    // as "0.5".
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 7);
    return std::string(buffer.data(), result.ptr);
}

// Six values (the older form) or seven, each followed by "|"; nullopt for any other text.
std::optional<Settings> ParseSettings(std::string_view text) {
    const std::vector<std::string_view> items = Split(text, '|');
    // The bounds count split items, not values: six values with their closing separator make seven
    // items, so the language is read from eight items up.
    if (items.size() < 6) return std::nullopt;
    Settings s;
    // The chain stops at the first value that fails; the partly filled record is then dropped
    // below instead of being applied.
    bool ok = Parse(items[0], s.musicOn) && Parse(items[1], s.soundOn) &&
              Parse(items[2], s.musicVolume) && Parse(items[3], s.soundVolume) &&
              Parse(items[4], s.graphicsQuality) && Parse(items[5], s.commentaryOn);
    // The seven-value form splits into eight items, the last one empty.
    if (items.size() > 7)
        ok = ok && Parse(items[6], s.commentaryLanguage);
    else
        s.commentaryLanguage = 0;
    if (!ok) return std::nullopt;
    return s;
}

}  // namespace

void UserDataStore::AddCoins(int amount) {
    AddToBalance(GameState::coinsKey, GameState::coins, amount);
    ProtectedPrefs::Save();
}

void UserDataStore::AddTickets(int amount) {
    AddToBalance(GameState::ticketsKey, GameState::tickets, amount);
    ProtectedPrefs::Save();
}

bool UserDataStore::AddReward(int coins, int tickets) {
    // A zero amount leaves that balance unread and unwritten, but the save below runs regardless,
    // so a flag the caller set beforehand is still included.
    if (coins != 0) AddToBalance(GameState::coinsKey, GameState::coins, coins);
    if (tickets != 0) AddToBalance(GameState::ticketsKey, GameState::tickets, tickets);
    return ProtectedPrefs::Save();
}

int UserDataStore::Coins() {
    // The fallback is 0 here, whereas AddToBalance falls back to the GameState copy.
    return GameState::coins = ProtectedPrefs::GetInt(GameState::coinsKey, 0);
}

int UserDataStore::Tickets() {
    return GameState::tickets = ProtectedPrefs::GetInt(GameState::ticketsKey, 0);
}

void UserDataStore::SaveSettings() {
    std::string text;
    // The order is the format, because ParseSettings reads by position. The separator after the
    // last value yields the eighth item that marks the seven-value form; with quality 2 the
    // defaults read "1|1|1|1|2|1|0|".
    for (const std::string& value :
         {std::to_string(GameState::musicOn), std::to_string(GameState::soundOn),
          FormatFloat(GameState::musicVolume), FormatFloat(GameState::soundVolume),
          std::to_string(GameState::graphicsQuality), std::to_string(GameState::commentaryOn),
          std::to_string(GameState::commentaryLanguage)}) {
        text += value;
        text += '|';
    }
    Prefs::SetString(kSettingsKey, text);
    Prefs::Save();
}

void UserDataStore::LoadSettings() {
    std::optional<Settings> loaded;
    if (Prefs::HasKey(kSettingsKey)) {
        const std::string text = Prefs::GetString(kSettingsKey);
        loaded = ParseSettings(text);
        if (!loaded)
            Debug::LogWarning("Settings \"" + text + "\" could not be read; using the defaults.");
    }
    if (loaded) {
        Apply(*loaded);
    } else {
        // Apply must come first, because SaveSettings writes what GameState holds and not this
        // record.
        Apply(Settings{});
        SaveSettings();
    }
    // Comes last, so that the controller is told after GameState has the loaded values.
    RefreshSound();
}

void UserDataStore::RefreshSound() {
    if (!GameState::soundController) return;
    GameState::soundController->UpdateMusicToogle();
    GameState::soundController->UpdateAmbienceToggle();
}

void UserDataStore::LoadArcadeSixesCount() {
    GameState::arcadeSixesCount = ProtectedPrefs::GetInt(kArcadeSixesKey, 0);
}

void UserDataStore::SaveTeamList() {
    const std::string key = TeamDataLoader::TeamListKeyForMode();
    if (key.empty()) {
        Debug::LogWarning("No squad list key for game mode " + std::to_string(GameState::gameMode) +
                          ".");
        return;
    }
    // The new text replaces the stored one whole, so the teams must be loaded before this is
    // called: with no teams it writes an empty list, which the loader would refuse in favour of
    // the built-in squads.
    Prefs::SetString(key, TeamDataLoader::TeamListXml());
    Prefs::Save();
}
