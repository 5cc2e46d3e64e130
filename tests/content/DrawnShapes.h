#pragma once
// The scene's mesh renderers, shown or not, listed again only when objects
// came or went: the sight and framing measures read them at every frame of
// a bot's run, and a fresh list each time would cost more than the measure.
#include <cstdint>
#include <vector>

#include "platform/Engine.h"
#include "platform/MeshRenderer.h"

namespace bc {

class DrawnShapes {
public:
    explicit DrawnShapes(const Engine& engine) : engine_(engine) {}

    void refresh() {
        const auto& objects = engine_.objects();
        const std::uint64_t newest = objects.empty() ? 0 : objects.back()->id();
        if (objects.size() == objectCount_ && newest == newestId_) return;
        objectCount_ = objects.size();
        newestId_ = newest;
        drawn_ = engine_.findObjectsOfType<MeshRenderer>(true);
    }
    const std::vector<MeshRenderer*>& list() const { return drawn_; }

private:
    const Engine& engine_;
    std::vector<MeshRenderer*> drawn_;
    std::size_t objectCount_ = 0;
    std::uint64_t newestId_ = 0;
};

}  // namespace bc
