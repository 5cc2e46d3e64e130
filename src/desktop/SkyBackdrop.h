#pragma once
#include "desktop/ShaderProgram.h"
#include "platform/Math.h"

namespace bc::desktop {

struct View;

// The background behind the world: the sky above the horizon, fading from
// a pale haze at the horizon to the sky colour overhead, and a muted ground
// below it, so a scene whose ground ends short of the horizon does not show
// sky under the player's feet. Drawn as one full-window triangle whose
// pixels find their view direction through the inverse view-projection.
class SkyBackdrop {
public:
    SkyBackdrop() = default;
    ~SkyBackdrop();
    SkyBackdrop(const SkyBackdrop&) = delete;
    SkyBackdrop& operator=(const SkyBackdrop&) = delete;

    bool init();
    // Draws over the whole viewport without touching the depth buffer; with
    // `behindWorld`, only where nothing has been drawn yet (the depth
    // buffer still at its cleared far value), so the pixels the world
    // covers are not shaded twice.
    void draw(const View& view, bool behindWorld = false);

private:
    ShaderProgram program_;
    GLuint vertexArray_ = 0;  // empty: the triangle is made from the vertex ids
    GLint inverseViewProjection_ = -1, sky_ = -1, horizon_ = -1, ground_ = -1;
};

}  // namespace bc::desktop
