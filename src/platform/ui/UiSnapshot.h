#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/ui/UiElement.h"

namespace bc {

class Engine;
class GameObject;

// The screen's UI as it is drawn and touched: the shown objects of the
// screen-space canvases in draw order, each with its rectangle, effective
// alpha and locks. Built once and kept until something it is built from
// changes (Engine::uiEpoch); the drawer, the hit test, the driver and the
// bot all read the same one.
class UiSnapshot {
public:
    const std::vector<UiElement>& elements() const { return elements_; }
    // The element of an object on the screen's UI, or nullptr.
    const UiElement* elementOf(const GameObject& object) const;
    // How many times it was built (for tests of its upkeep).
    std::uint64_t builds() const { return builds_; }

    // Brings it up to date with the engine's UI.
    void refresh(const Engine& engine);

private:
    void build(const Engine& engine);
    void collect(GameObject& object, const UiElement& parent);

    std::vector<UiElement> elements_;
    std::unordered_map<const GameObject*, std::size_t> index_;
    std::uint64_t epoch_ = 0;
    std::uint64_t builds_ = 0;
    bool built_ = false;
};

// The engine's snapshot, brought up to date.
const UiSnapshot& uiSnapshot(const Engine& engine);

}  // namespace bc
