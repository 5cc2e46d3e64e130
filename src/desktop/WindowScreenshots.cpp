/*
 * Screenshots are taken in two steps: a capture only queues its path, and writePending later reads
 * the back buffer through writeNow for each queued path, then empties the queue.
 */
#include "desktop/WindowScreenshots.h"

#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "desktop/Gl.h"
#include "desktop/PngFile.h"

namespace bc::desktop {

void WindowScreenshots::capture(const std::string& path) {
    Screenshots::capture(path);
    pending_.push_back(path);
}

// The count moves on before each test, so a second call in the same frame gets a new name although
// the first file is not yet written.
void WindowScreenshots::captureNextFree() {
    std::string name;
    std::error_code ignored;
    do name = "screenshot" + std::to_string(++count_) + ".png";
    while (std::filesystem::exists(name, ignored));
    capture(name);
}

void WindowScreenshots::writePending(int width, int height) {
    for (const std::string& path : pending_) writeNow(path, width, height);
    pending_.clear();
}

bool WindowScreenshots::writeNow(const std::string& path, int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 3);
    // Rows must be packed tightly: under GL's default alignment of 4, a 5-pixel row would take 16
    // bytes, not 15, and overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // GL's rows run from the bottom; image files run from the top.
    const std::size_t stride = static_cast<std::size_t>(width) * 3;
    std::vector<std::uint8_t> row(stride);
    // With height 5, rows 0 and 4, then 1 and 3, are swapped; row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* a = pixels.data() + y * stride;
        std::uint8_t* b = pixels.data() + (height - 1 - y) * stride;
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
    if (!writePng(path, width, height, pixels)) {
        log_.error("could not write the screenshot " + path);
        return false;
    }
    log_.info("screenshot saved: " + path);
    return true;
}

}  // namespace bc::desktop
