// A private preference folder for one test or benchmark run, so the saved match and the stores
// never touch the user's data folder. No test framework needed: benchmarks use it too.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/core/Prefs.h"
#include "platform/core/ProtectedPrefs.h"

// Points the preference store at a new temporary folder for the test's lifetime.
class TempDataDir {
public:
    TempDataDir() {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "cricket-test-XXXXXX").string();
        path = mkdtemp(tmpl.data());
        setenv("CRICKET_DATA_DIR", path.c_str(), 1);
        Prefs::Close();
        ProtectedPrefs::ResetKey();
    }
    ~TempDataDir() {
        Prefs::Close();
        ProtectedPrefs::ResetKey();
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
        unsetenv("CRICKET_DATA_DIR");
    }
    std::string path;
};
