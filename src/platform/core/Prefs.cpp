/*
 * Keeps typed preferences in one process-wide map and writes changes to an SQLite table on
 * request. Setters and deletes change the map and mark the key; Save turns the marks into one
 * transaction and clears them once it commits. The first read or write loads the whole table, so
 * later getters only touch memory. Nothing is saved automatically: changes not saved before Close
 * or process exit are lost.
 */
#include "platform/core/Prefs.h"

#include <sqlite3.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"

namespace {

// These numbers are stored in the kind column, so renumbering them would misread existing stores.
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

struct Value {
    Kind kind;
    std::string text;  // ints and floats as invariant decimal text
};

class Store {
public:
    ~Store() { CloseDb(); }

    // The way in to the map for the functions below; going through it ensures the stored rows are
    // loaded before anything is read or changed.
    std::map<std::string, Value, std::less<>>& Values() {
        Open();
        return values;
    }
    // A key is in at most one of the two sets, so the last change wins: set then delete leaves
    // only the delete for Save.
    void MarkDirty(std::string_view key) {
        dirty.insert(std::string(key));
        deleted.erase(std::string(key));
    }
    void MarkDeleted(std::string_view key) {
        deleted.insert(std::string(key));
        dirty.erase(std::string(key));
    }
    // Earlier marks are moot once the whole table is to be emptied; keys set afterwards are marked
    // dirty again.
    void MarkCleared() {
        clearAll = true;
        dirty.clear();
        deleted.clear();
    }
    bool Save();
    bool storeReset = false;
    bool memoryOnly = false;  // nothing read from or written to disk  // a fresh store replaced one
                              // that could not be read
    void Close() {
        // The memoryOnly and storeReset flags outlive a close; clearing loaded is what makes the
        // next access read the disk again.
        CloseDb();
        values.clear();
        dirty.clear();
        deleted.clear();
        clearAll = false;
        loaded = false;
    }

private:
    void Open();
    bool OpenDb(const std::string& path);
    void CloseDb() {
        if (db) sqlite3_close(db);
        db = nullptr;
    }
    bool Exec(const char* sql) {
        char* err = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &err) == SQLITE_OK) return true;
        Debug::LogError(std::string("prefs: ") + (err ? err : "sqlite error"));
        // SQLite allocates the message, so it is released here after the log line has copied it.
        sqlite3_free(err);
        return false;
    }

    sqlite3* db = nullptr;
    bool loaded = false;
    bool clearAll = false;
    // std::less<> allows lookup by string_view without building a string.
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string> dirty, deleted;
};

Store& TheStore() {
    static Store s;
    return s;
}

// "prefs.db" -> "prefs.db.broken-20260131-142501": kept for a look, out of the game's way.
std::filesystem::path DatedAside(const std::filesystem::path& file) {
    using namespace std::chrono;
    const auto now = floor<seconds>(Time::LocalNow());
    const year_month_day date{floor<days>(now)};
    const hh_mm_ss clock{now - floor<days>(now)};
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02u%02u-%02d%02d%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    std::filesystem::path aside = file;
    aside += std::string(".broken-") + stamp;
    // Two resets within one second would share a name, so the second gets "-2" after the stamp,
    // the third "-3".
    for (int n = 2; std::filesystem::exists(aside); ++n) {
        aside = file;
        aside += std::string(".broken-") + stamp + "-" + std::to_string(n);
    }
    return aside;
}

bool Store::OpenDb(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, and it still has to be closed.
        CloseDb();
        return false;
    }
    // Waits up to 2000 ms for another connection's lock before reporting busy.
    sqlite3_busy_timeout(db, 2000);
    // Quietly: a file that is not a database fails here, and the caller reports it once.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    // This result decides whether the file is usable; sqlite3_open alone may succeed without
    // having read it.
    if (sqlite3_exec(db,
                     "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT "
                     "NULL, value TEXT NOT NULL)",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
        CloseDb();
        return false;
    }
    return true;
}

void Store::Open() {
    if (loaded) return;
    // Set before the work, so a failed open is logged once and not retried on every access until
    // Close.
    loaded = true;
    if (memoryOnly) return;
    std::filesystem::path dir = Prefs::DataDirectory();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::filesystem::path file = dir / "prefs.db";
    const std::string path = file.string();
    if (!OpenDb(path)) {
        // A store that cannot be read would refuse every save for good: move it aside (with its
        // journal files) and start a fresh one.
        const std::filesystem::path aside = DatedAside(file);
        // On success this clears ec, so the check below judges the move and not the earlier
        // directory creation. The journal moves use their own error code to leave this result
        // intact.
        std::filesystem::rename(file, aside, ec);
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::path extra = file;
            extra += suffix;
            std::filesystem::path extraAside = aside;
            extraAside += suffix;
            std::error_code ignored;
            if (std::filesystem::exists(extra)) std::filesystem::rename(extra, extraAside, ignored);
        }
        if (ec || !OpenDb(path)) {
            Debug::LogError("prefs: cannot open " + path + "; preferences will not be kept");
            return;
        }
        Debug::LogWarning("prefs: " + path + " could not be read; kept as " + aside.string() +
                          " and a fresh store started");
        storeReset = true;
        return;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &st, nullptr) ==
        SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            auto text = [&](int col) {
                const unsigned char* t = sqlite3_column_text(st, col);
                // The byte count is asked for after the text, as SQLite advises, and keeps any
                // embedded zero bytes.
                return t ? std::string(reinterpret_cast<const char*>(t),
                                       sqlite3_column_bytes(st, col))
                         : std::string();
            };
            int kind = sqlite3_column_int(st, 1);
            // A row of unknown kind is left out of the cache but stays on disk until its key is
            // set or deleted, or everything is cleared.
            if (kind < kInt || kind > kString) continue;
            values[text(0)] = {static_cast<Kind>(kind), text(2)};
        }
    }
    sqlite3_finalize(st);
}

bool Store::Save() {
    Open();
    // Without a disk there is nothing to write, so the marks are dropped and the save counts as
    // done.
    if (memoryOnly) {
        dirty.clear();
        deleted.clear();
        clearAll = false;
        return true;
    }
    if (!db) return false;
    // Takes the write lock at the start, so a busy database fails here before any row has changed.
    if (!Exec("BEGIN IMMEDIATE")) return false;
    bool ok = true;
    // Must run before the inserts: after DeleteAll and then SetInt("a", 1), the table ends up
    // holding just "a".
    if (clearAll) ok = Exec("DELETE FROM prefs");
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;
    // Once ok is false the remaining steps are skipped; a statement left null is harmless to
    // finalize.
    ok = ok &&
         sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?, ?, ?)",
                            -1, &put, nullptr) == SQLITE_OK;
    ok = ok &&
         sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?", -1, &del, nullptr) == SQLITE_OK;
    for (const auto& key : dirty) {
        if (!ok) break;
        auto it = values.find(key);
        if (it == values.end()) continue;
        sqlite3_bind_text(put, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(put, 2, it->second.kind);
        sqlite3_bind_text(put, 3, it->second.text.data(), static_cast<int>(it->second.text.size()),
                          SQLITE_TRANSIENT);
        ok = sqlite3_step(put) == SQLITE_DONE;
        // A statement must be reset before it can be bound for the next key.
        sqlite3_reset(put);
    }
    for (const auto& key : deleted) {
        if (!ok) break;
        sqlite3_bind_text(del, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(del) == SQLITE_DONE;
        sqlite3_reset(del);
    }
    sqlite3_finalize(put);
    sqlite3_finalize(del);
    if (!ok || !Exec("COMMIT")) {
        Debug::LogError(std::string("prefs: save failed: ") + sqlite3_errmsg(db));
        Exec("ROLLBACK");
        return false;
    }
    // Reached only after the commit, so a failed save keeps its marks and the next Save tries them
    // again.
    dirty.clear();
    deleted.clear();
    clearAll = false;
    return true;
}

std::string FloatText(float v) {
    char buf[64];
    // Writes the shortest text that reads back as the same float, whatever the locale: 0.1f
    // becomes "0.1".
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Replaces the kind along with the text, so after SetInt and then SetFloat on one key, GetInt
// returns its default.
void Put(std::string_view key, Kind kind, std::string text) {
    auto& s = TheStore();
    s.Values()[std::string(key)] = {kind, std::move(text)};
    s.MarkDirty(key);
}

// The pointer leads into the cached map and is valid only until that entry is erased or the store
// is closed.
const Value* Find(std::string_view key) {
    auto& v = TheStore().Values();
    auto it = v.find(key);
    return it == v.end() ? nullptr : &it->second;
}

}  // namespace

void Prefs::SetInt(std::string_view key, int value) {
    Put(key, kInt, std::to_string(value));
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    const Value* v = Find(key);
    if (!v || v->kind != kInt) return defaultValue;
    int out = defaultValue;
    auto r = std::from_chars(v->text.data(), v->text.data() + v->text.size(), out);
    // Text that is no number or does not fit an int, such as "99999999999", gives the default.
    return r.ec == std::errc() ? out : defaultValue;
}

void Prefs::SetFloat(std::string_view key, float value) {
    Put(key, kFloat, FloatText(value));
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    const Value* v = Find(key);
    // Kinds are not converted: a 3 stored by SetInt reads as the default here.
    if (!v || v->kind != kFloat) return defaultValue;
    float out = defaultValue;
    auto r = std::from_chars(v->text.data(), v->text.data() + v->text.size(), out);
    return r.ec == std::errc() ? out : defaultValue;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Put(key, kString, std::string(value));
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const Value* v = Find(key);
    // A stored empty string is returned as it is, not replaced by the default.
    return v && v->kind == kString ? v->text : std::string(defaultValue);
}

bool Prefs::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

bool Prefs::TakeStoreReset() {
    Store& store = TheStore();
    // Loads the store first, since the flag is set during loading; the exchange then clears it so
    // the reset is reported once.
    store.Values();
    return std::exchange(store.storeReset, false);
}

std::vector<std::string> Prefs::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : TheStore().Values())
        keys.push_back(key);
    return keys;
}

void Prefs::DeleteKey(std::string_view key) {
    auto& s = TheStore();
    auto& v = s.Values();
    auto it = v.find(key);
    if (it != v.end()) v.erase(it);
    // Marked even when the key is not cached, so a row skipped while loading is removed too.
    s.MarkDeleted(key);
}

void Prefs::DeleteAll() {
    auto& s = TheStore();
    s.Values().clear();
    s.MarkCleared();
}

bool Prefs::Save() {
    return TheStore().Save();
}

void Prefs::Close() {
    TheStore().Close();
}

void Prefs::KeepInMemory(bool inMemory) {
    Store& s = TheStore();
    // Closing first makes the next access load under the new mode instead of reusing values cached
    // under the old one.
    s.Close();
    s.memoryOnly = inMemory;
}

// A variable set to an empty string counts as unset. CRICKET_DATA_DIR is used exactly as given,
// while the other choices add a "cricket" folder. ProtectedPrefs keeps its key file here too, so a
// change of folder affects both.
std::string Prefs::DataDirectory() {
    if (const char* d = std::getenv("CRICKET_DATA_DIR"); d && *d) return d;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
        return (std::filesystem::path(x) / "cricket").string();
    if (const char* h = std::getenv("HOME"); h && *h)
        return (std::filesystem::path(h) / ".local" / "share" / "cricket").string();
    return (std::filesystem::temp_directory_path() / "cricket").string();
}
