/*
 * Numbers each component type as it is constructed and copies its base's chain, with itself added
 * at the end.
 */
#include "platform/ComponentType.h"

#include <atomic>
#include <stdexcept>
#include <string>

namespace bc {

namespace {
std::atomic<std::size_t> typeCount{0};
}

ComponentType::ComponentType(const char* name, const ComponentType* base)
    : name_(name), index_(typeCount++) {
    if (base) {
        depth_ = base->depth_ + 1;
        // chain_ has slots 0 to 7, so depth 7 is the deepest allowed.
        if (depth_ >= kMaxDepth)
            throw std::logic_error(std::string("component type ") + name + " is derived too deeply");
        for (int i = 0; i < depth_; ++i) chain_[i] = base->chain_[i];
    }
    chain_[depth_] = this;
}

std::size_t ComponentType::count() { return typeCount.load(); }

}  // namespace bc
