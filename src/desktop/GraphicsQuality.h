#pragma once
#include <cstdio>
#include <optional>
#include <string>

namespace bc::desktop {

// What the world is drawn with: the sun's shadow map (0: no shadows), the
// samples per pixel, the share of the window's resolution drawn (the
// picture is scaled up to the window) and how small a static model may
// look before it is left out.
struct GraphicsQuality {
    int shadowMapSize = 2048;
    int samples = 4;
    float resolutionScale = 1.0f;
    // Static models whose bounding sphere's radius spans fewer pixels of
    // the drawn picture are left out.
    float leastPixels = 1.0f;

    static GraphicsQuality low() { return {0, 0, 0.5f, 2.0f}; }
    static GraphicsQuality medium() { return {1024, 0, 1.0f, 1.0f}; }
    static GraphicsQuality high() { return {2048, 4, 1.0f, 1.0f}; }
    // "low", "medium" or "high", or "SHADOW/SAMPLES/SCALE" (e.g.
    // "1024/0/1" for measuring one part alone); nullopt for anything else.
    static std::optional<GraphicsQuality> named(const std::string& name);
};

inline std::optional<GraphicsQuality> GraphicsQuality::named(const std::string& name) {
    if (name == "low") return low();
    if (name == "medium") return medium();
    if (name == "high") return high();
    GraphicsQuality q;
    char end = 0;
    if (std::sscanf(name.c_str(), "%d/%d/%f%c", &q.shadowMapSize, &q.samples, &q.resolutionScale, &end) == 3 &&
        q.shadowMapSize >= 0 && q.shadowMapSize <= 8192 && q.samples >= 0 && q.samples <= 16 && q.resolutionScale > 0 &&
        q.resolutionScale <= 1)
        return q;
    return std::nullopt;
}

}  // namespace bc::desktop
