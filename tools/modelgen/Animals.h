#pragma once
#include "Draft.h"

namespace bc::modelgen {

// The old man's dog: a small rig of its own (body, neck, head, tail, four
// legs) with its idle, walk, run and sit.
Draft buildDog();

}  // namespace bc::modelgen
