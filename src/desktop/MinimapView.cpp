/*
 * Keeps a top-down picture of the minimap's plan in a texture and redraws it when something in it
 * has changed. render() fits the framebuffer to the wanted size, takes the shapes from the plan,
 * and compares them and the view with what was drawn last. If nothing differs it returns the
 * texture as it is. The GL names are made on the first call and freed by the destructor, so both
 * need the GL context current.
 */
#include "desktop/MinimapView.h"

#include <algorithm>

#include "desktop/CameraView.h"

namespace bc::desktop {

MinimapView::~MinimapView() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
}

void MinimapView::resize(int width, int height) {
    if (width == width_ && height == height_ && framebuffer_) return;
    width_ = width;
    height_ = height;
    if (!framebuffer_) {
        glGenFramebuffers(1, &framebuffer_);
        glGenTextures(1, &texture_);
        glGenRenderbuffers(1, &depth_);
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool MinimapView::Drawn::operator==(const Drawn& other) const {
    if (centre != other.centre || metresWide != other.metresWide || metresHigh != other.metresHigh) return false;
    // The four-iterator form also compares the lengths, so a plan that gained or lost shapes
    // counts as different.
    return std::equal(items.begin(), items.end(), other.items.begin(), other.items.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.shape == b.shape && a.model == b.model && a.color == b.color;
    });
}

GLuint MinimapView::render(WorldRenderer& renderer, const Engine& engine, Vec3 centre, float metresWide,
                           float metresHigh, int width, int height) {
    // A map squeezed to nothing still gets one pixel, as a framebuffer attachment of size zero is
    // incomplete.
    width = std::max(1, width);
    height = std::max(1, height);
    // Asked before resize(), which overwrites width_ and height_ and leaves new storage with
    // undefined contents that must be drawn.
    const bool sized = width == width_ && height == height_ && framebuffer_;
    resize(width, height);
    std::vector<DrawItem>& items = plan_.items(engine);
    // The plan mostly stands still (a pop-up is open, the player waits):
    // the texture already shows it.
    Drawn now{centre, metresWide, metresHigh, {}};
    // Two buffers trade places here: the new list takes over scratch_'s storage, and the list it
    // replaces becomes the next scratch_, so a steady plan needs no allocation per frame.
    now.items.swap(scratch_);
    now.items.assign(items.begin(), items.end());
    const bool same = sized && fresh_ && now == drawn_;
    scratch_.swap(drawn_.items);
    drawn_ = std::move(now);
    fresh_ = true;
    if (same) return texture_;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    View view = topDownView(centre, metresWide, metresHigh, width, height);
    view.sky = kMapGround;  // where the scene has laid no ground
    renderer.draw(items, view);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return texture_;
}

}  // namespace bc::desktop
