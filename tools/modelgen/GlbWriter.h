#pragma once
#include <string>

#include "Draft.h"

namespace bc::modelgen {

// Writes the draft as a binary glTF file; false (with `error`) when the
// file cannot be written.
bool writeGlb(const Draft& draft, const std::string& path, std::string& error);

}  // namespace bc::modelgen
