// Facts about the device: memory size in megabytes ($CRICKET_MEMORY_MB, else the machine's
// own from /proc/meminfo, else 4096), so low-memory rules can be tried on any machine.
#pragma once

class SystemInfo {
public:
    static int systemMemorySize();
};
