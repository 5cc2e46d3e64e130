#pragma once
// The one place that says which shading language the window's shaders are
// written in: every shader source starts after this line. The sources keep
// to what GLSL ES 3.00 also has, so a WebGL 2 build changes only this.
namespace bc::desktop {

inline constexpr const char* kShaderHeader = "#version 330 core\n";

}  // namespace bc::desktop
