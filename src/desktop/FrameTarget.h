#pragma once
#include "desktop/Gl.h"

namespace bc::desktop {

// Where the world is drawn before it reaches the window: a multisampled
// and/or smaller framebuffer, resolved and scaled into the window's own.
// With one sample at full size the world goes straight to the window.
class FrameTarget {
public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Binds the framebuffer to draw a window of the given size into;
    // returns the size drawn at.
    void begin(int windowWidth, int windowHeight, int samples, float scale, int& width, int& height);
    // Resolves and scales into the window's framebuffer, which is left bound.
    void end();

private:
    void release();
    bool direct_ = true;
    int width_ = 0, height_ = 0, samples_ = 0, windowWidth_ = 0, windowHeight_ = 0;
    GLuint drawFbo_ = 0, color_ = 0, depth_ = 0;  // multisampled or scaled
    GLuint resolveFbo_ = 0, resolveColor_ = 0;     // one sample, scaled: before the stretch
};

}  // namespace bc::desktop
