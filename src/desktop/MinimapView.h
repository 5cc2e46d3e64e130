#pragma once
#include <vector>

#include "desktop/Gl.h"
#include "desktop/MinimapPlan.h"
#include "desktop/WorldRenderer.h"

namespace bc::desktop {

// An offscreen picture of the scene's plan (MinimapPlan) seen from straight
// above, north up, for the minimap: drawn into a texture so the UI can
// place it in its own draw order and clip it to the map's round face.
class MinimapView {
public:
    MinimapView() = default;
    ~MinimapView();
    MinimapView(const MinimapView&) = delete;
    MinimapView& operator=(const MinimapView&) = delete;

    // Draws the plan around `centre`, `metresWide` x `metresHigh`, into a
    // texture of the given pixel size; returns the GL texture (rows bottom up).
    // A picture the same as the last one drawn is not drawn again.
    GLuint render(WorldRenderer& renderer, const Engine& engine, Vec3 centre, float metresWide, float metresHigh,
                  int width, int height);

private:
    void resize(int width, int height);

    struct Drawn {
        Vec3 centre{0.0f};
        float metresWide = 0, metresHigh = 0;
        std::vector<DrawItem> items;
        bool operator==(const Drawn&) const;
    };
    MinimapPlan plan_;
    Drawn drawn_;  // what the texture shows now
    bool fresh_ = false;
    std::vector<DrawItem> scratch_;  // kept for its capacity
    GLuint framebuffer_ = 0, texture_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace bc::desktop
