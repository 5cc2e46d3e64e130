#pragma once
#include "desktop/ShaderProgram.h"
#include "platform/Math.h"

namespace bc::desktop {

// A flat translucent colour blended over the whole bound framebuffer (the
// dimming behind a pop-up, drawn into the world's picture before it is
// scaled up to the window, where it blends a quarter of the pixels at half
// resolution). One full-viewport triangle, no depth test.
class ScreenShade {
public:
    ScreenShade() = default;
    ~ScreenShade();
    ScreenShade(const ScreenShade&) = delete;
    ScreenShade& operator=(const ScreenShade&) = delete;

    bool init();
    bool valid() const { return program_.valid(); }
    // `colour` is straight (not premultiplied) alpha, as the UI blends it.
    void draw(const glm::vec4& colour);

private:
    ShaderProgram program_;
    GLuint vertexArray_ = 0;  // empty: the triangle is made from the vertex ids
    GLint colour_ = -1;
};

}  // namespace bc::desktop
