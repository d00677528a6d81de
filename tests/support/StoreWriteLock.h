// Another writer holding the preference store, so every Save in the meantime fails (after the
// store's busy wait), as a process killed before its save would leave things. Drop it, or call
// Release, to let saves through again.
#pragma once

#include <sqlite3.h>

#include <string>

#include "platform/core/Prefs.h"

class StoreWriteLock {
public:
    StoreWriteLock() {
        Prefs::Save();  // the store file exists before it is locked
        const std::string path = Prefs::DataDirectory() + "/prefs.db";
        if (sqlite3_open(path.c_str(), &db) == SQLITE_OK)
            locked = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~StoreWriteLock() { Release(); }
    StoreWriteLock(const StoreWriteLock&) = delete;
    StoreWriteLock& operator=(const StoreWriteLock&) = delete;

    bool held() const { return locked; }
    void Release() {
        if (locked) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        locked = false;
        if (db) sqlite3_close(db);
        db = nullptr;
    }

private:
    sqlite3* db = nullptr;
    bool locked = false;
};
