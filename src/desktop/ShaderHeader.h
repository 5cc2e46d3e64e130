#pragma once
// The one place that says which shading language the window's shaders are
// written in: every shader source starts after this header. The sources keep
// to what GLSL ES 3.00 also has, so the browser build differs only in the
// header Gl.h gives it (its #version line and a precision line).
#include "desktop/Gl.h"

namespace bc::desktop {

inline constexpr const char* kShaderHeader = kGlslHeader;

}  // namespace bc::desktop
