// Read-back must happen before the buffer swap: after it the back buffer's content is undefined.
#include "platform/sdl/Screenshot.h"

#include <epoxy/gl.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/core/Debug.h"

bool Screenshot::CanWrite(const std::string& path) {
    std::error_code ec;
    const bool existed = std::filesystem::exists(path, ec);
    // Append mode creates a missing file but keeps the content of an existing one. The temporary
    // stream closes within this statement, before the probe file is removed.
    const bool ok = static_cast<bool>(std::ofstream(path, std::ios::app));
    if (ok && !existed) std::filesystem::remove(path, ec);
    if (!ok) Debug::LogError("screenshot: cannot write " + path + "; not starting");
    return ok;
}

bool Screenshot::Save(const std::string& path, int width, int height) {
    if (width <= 0 || height <= 0) {
        Debug::LogError("screenshot: nothing drawn to save");
        return false;
    }
    const size_t row = static_cast<size_t>(width) * 3;
    std::vector<unsigned char> pixels(row * static_cast<size_t>(height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // Rows are packed without padding: at width 5 a row is 15 bytes, but GL's default alignment of
    // 4 would step 16 and write past the vector.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());

    // GL's rows run bottom-up; PNG's top-down.
    std::vector<unsigned char> flipped(pixels.size());
    // With a height of 4, output row 0 copies row 3 and output row 3 copies row 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(&flipped[static_cast<size_t>(y) * row],
                    &pixels[static_cast<size_t>(height - 1 - y) * row], row);

    // The last argument is the byte distance between rows, which matches the unpadded layout.
    if (!stbi_write_png(path.c_str(), width, height, 3, flipped.data(), static_cast<int>(row))) {
        Debug::LogError("screenshot: cannot write " + path);
        return false;
    }
    Debug::Log("screenshot: wrote " + path);
    return true;
}
