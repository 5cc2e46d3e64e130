/*
 * Lends the world an offscreen framebuffer when it is drawn multisampled or below the window's
 * size, then copies the picture into framebuffer 0. begin picks the route and remembers it in
 * direct_ and the stored sizes; end relies on both, so each end needs its begin first, with the
 * same GL context current.
 */
#include "desktop/FrameTarget.h"

#include <algorithm>

namespace bc::desktop {

FrameTarget::~FrameTarget() { release(); }

// Zeroing the names matters as much as deleting: end takes a nonzero resolveFbo_ as the sign to
// resolve first. GL ignores a 0 in the delete list, so the renderbuffers need no check.
void FrameTarget::release() {
    if (drawFbo_) glDeleteFramebuffers(1, &drawFbo_);
    if (resolveFbo_) glDeleteFramebuffers(1, &resolveFbo_);
    GLuint buffers[] = {color_, depth_, resolveColor_};
    glDeleteRenderbuffers(3, buffers);
    drawFbo_ = resolveFbo_ = color_ = depth_ = resolveColor_ = 0;
}

void FrameTarget::begin(int windowWidth, int windowHeight, int samples, float scale, int& width, int& height) {
    scale = std::clamp(scale, 0.25f, 1.0f);
    // The cast rounds down: 1281 at 0.5 gives 640. A window 1 pixel wide at 0.25 would give 0,
    // which the max lifts to 1 because a framebuffer needs a size.
    width = std::max(1, static_cast<int>(windowWidth * scale));
    height = std::max(1, static_cast<int>(windowHeight * scale));
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
    direct_ = samples <= 1 && width == windowWidth && height == windowHeight;
    if (direct_) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    if (width != width_ || height != height_ || samples != samples_ || !drawFbo_) {
        release();
        width_ = width;
        height_ = height;
        samples_ = samples;
        // 0 asks the multisample call for ordinary single-sample storage. Colour and depth share
        // the same n, without which the framebuffer would be incomplete.
        const int n = samples > 1 ? samples : 0;
        glGenFramebuffers(1, &drawFbo_);
        glGenRenderbuffers(1, &color_);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, n, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, n, GL_DEPTH_COMPONENT24, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        // A multisampled picture cannot be stretched in one blit (nor, in
        // WebGL, be copied to the page's framebuffer): it is resolved at
        // its own size first.
        if (n > 0 && (kResolveBeforeWindow || width != windowWidth || height != windowHeight)) {
            glGenFramebuffers(1, &resolveFbo_);
            glGenRenderbuffers(1, &resolveColor_);
            glBindRenderbuffer(GL_RENDERBUFFER, resolveColor_);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
            glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
}

void FrameTarget::end() {
    if (direct_) return;
    // Blits obey the scissor test, so a rectangle left over from drawing would cut the picture.
    glDisable(GL_SCISSOR_TEST);
    GLuint source = drawFbo_;
    if (resolveFbo_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
        // A resolve needs rectangles of equal size on both sides. Depth stays behind: only colour
        // is copied.
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = resolveFbo_;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Linear filtering blends when 640 pixels are spread over 1280; at equal size nearest copies
    // them exactly.
    const bool stretch = width_ != windowWidth_ || height_ != windowHeight_;
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth_, windowHeight_, GL_COLOR_BUFFER_BIT,
                      stretch ? GL_LINEAR : GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace bc::desktop
