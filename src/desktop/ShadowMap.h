#pragma once
#include "desktop/Gl.h"
#include "platform/Math.h"

namespace bc::desktop {

// The sun's depth picture of the ground around the view's focus; the lit
// shader compares against it (hardware comparison, filtered) for soft
// shadow edges.
class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Binds the map's framebuffer at `size` texels square (made or remade
    // as needed) and clears it.
    void begin(int size);
    GLuint texture() const { return texture_; }
    int size() const { return size_; }

    // The sun's view-projection covering `radius` metres around `focus`,
    // snapped to whole texels so the edges do not crawl as the view moves.
    static glm::mat4 lightViewProjection(Vec3 focus, Vec3 lightDirection, float radius, int size);

private:
    GLuint framebuffer_ = 0, texture_ = 0;
    int size_ = 0;
};

}  // namespace bc::desktop
