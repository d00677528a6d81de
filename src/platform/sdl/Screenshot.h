// `--screenshot FILE`: the frame just drawn, read back from the GL back buffer and saved as PNG.
#pragma once

#include <string>

class Screenshot {
public:
    // Reads the current back buffer (`width` x `height` pixels) and writes it to `path`;
    // false (logged) when the file cannot be written.
    // Whether `path` can be written (checked before the window opens); false (logged) if not.
    // Leaves no file behind that was not there.
    static bool CanWrite(const std::string& path);
    static bool Save(const std::string& path, int width, int height);
};
