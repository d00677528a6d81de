// Device facts read from the environment or the machine.
#include "platform/app/SystemInfo.h"

#include <cstdlib>
#include <fstream>
#include <string>

int SystemInfo::systemMemorySize() {
    if (const char* env = std::getenv("CRICKET_MEMORY_MB"); env && *env) {
        char* end = nullptr;
        long mb = std::strtol(env, &end, 10);
        // Text with trailing characters, zero, negatives and huge values are ignored, and the
        // machine's own figure is used.
        if (end && *end == '\0' && mb > 0 && mb < (1L << 30)) return static_cast<int>(mb);
    }
    std::ifstream in("/proc/meminfo");
    std::string key;
    long kb = 0;
    // Reads a key and a number, then skips the rest of the line with its unit. 16384000 kB gives
    // 16000.
    while (in >> key >> kb) {
        if (key == "MemTotal:") return static_cast<int>(kb / 1024);
        in.ignore(256, '\n');
    }
    return 4096;
}
