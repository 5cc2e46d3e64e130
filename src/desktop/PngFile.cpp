/*
 * Checks that the buffer holds enough pixels, then encodes it with stb_image_write, whose
 * implementation is compiled privately into this source file.
 */
#include "desktop/PngFile.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace bc::desktop {

bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb) {
    // Widening before multiplying avoids int overflow; a 2 by 2 picture needs 12 bytes.
    if (width <= 0 || height <= 0 || rgb.size() < static_cast<std::size_t>(width) * height * 3) return false;
    return stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3) != 0;
}

}  // namespace bc::desktop
