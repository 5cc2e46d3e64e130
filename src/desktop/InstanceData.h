#pragma once
#include "platform/Math.h"

namespace bc::desktop {

// What the GPU gets per drawn instance: the world matrix and the colour.
struct InstanceData {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
};

}  // namespace bc::desktop
