#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace bc::desktop {

// Writes RGB pixels, rows from the top, as a PNG file; false when the file
// cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb);

}  // namespace bc::desktop
