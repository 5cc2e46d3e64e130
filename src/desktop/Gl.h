#pragma once
// The OpenGL entry points: OpenGL 3.3 core on the desktop, where the
// system's GL library exports every core function (called directly, no
// loader), and OpenGL ES 3.0 (WebGL2) in the browser. The shaders are
// written once; kGlslHeader is put in place of their #version line.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
namespace bc::desktop {
inline constexpr const char* kGlslVersion = "#version 300 es";
inline constexpr const char* kGlslHeader = "#version 300 es\nprecision highp float;\n";
// WebGL's own framebuffer has no alpha, and a multisampled blit needs the
// formats alike: the picture is resolved in a buffer of its own first.
inline constexpr bool kResolveBeforeWindow = true;
}  // namespace bc::desktop
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
namespace bc::desktop {
inline constexpr const char* kGlslVersion = "#version 330 core";
inline constexpr const char* kGlslHeader = "#version 330 core\n";
inline constexpr bool kResolveBeforeWindow = false;
}  // namespace bc::desktop
#endif
