#pragma once
#include <memory>
#include <string>

#include "platform/Math.h"

namespace bc {

// A surface shared by the renderers that use it: changing its colour
// changes every one of them (a car's body, a set of furniture pieces).
// Renderers and scripts hold it by std::shared_ptr.
class Material {
public:
    explicit Material(std::string name, Color color = {}) : name_(std::move(name)), color_(color) {}

    const std::string& name() const { return name_; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    // The picture laid on the surface, by name (a swatch shows it).
    const std::string& mainTexture() const { return mainTexture_; }
    void setMainTexture(std::string texture) { mainTexture_ = std::move(texture); }

private:
    std::string name_;
    Color color_;
    std::string mainTexture_;
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace bc
