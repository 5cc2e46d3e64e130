#pragma once
#include <optional>
#include <string>

#include "models/ModelData.h"

namespace bc::models {

// Reads a glTF 2.0 file (.glb or .gltf) into engine space. On any fault
// (unreadable, truncated, wrong magic, a missing buffer, an index or joint
// out of range, a palette larger than the shader takes) returns nullopt and
// sets `error` to one line that names the file; nothing it reads can make
// it crash.
std::optional<Model> loadModel(const std::string& path, std::string& error);

}  // namespace bc::models
