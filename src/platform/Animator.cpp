/*
 * Stores animation parameters, layer weights and the requested state for scripts to set and read
 * back. The typed getters share one conversion through float, so a parameter set as one type can
 * be read as another.
 */
#include "platform/Animator.h"

namespace bc {

namespace {
float asFloat(const Animator::ParameterValue& v) {
    return std::visit([](auto x) { return static_cast<float>(x); }, v);
}
}  // namespace

void Animator::inspect(FieldList& in) {
    for (auto& parameter : parameters_) {
        const std::string& name = parameter.first;  // a structured binding cannot be captured by every compiler
        std::visit([&in, &name](auto& x) { in.field(name, x); }, parameter.second);
    }
    in.field("state", currentState_);
    in.field("avatar", avatar_.name);
}

// Any nonzero number reads as true.
bool Animator::getBool(const std::string& name) const {
    auto it = parameters_.find(name);
    return it != parameters_.end() && asFloat(it->second) != 0.0f;
}

float Animator::getFloat(const std::string& name) const {
    auto it = parameters_.find(name);
    return it == parameters_.end() ? 0.0f : asFloat(it->second);
}

// The cast drops the fraction: a float of 2.7 reads as 2.
int Animator::getInteger(const std::string& name) const {
    auto it = parameters_.find(name);
    return it == parameters_.end() ? 0 : static_cast<int>(asFloat(it->second));
}

std::optional<Animator::ParameterValue> Animator::parameter(const std::string& name) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return std::nullopt;
    return it->second;
}

void Animator::setLayerWeight(int layer, float weight) {
    if (layer < 0) return;
    // Setting layer 3 on a fresh animator gives weights 1, 0, 0 and then the new one.
    if (layer >= layerCount()) layerWeights_.resize(static_cast<std::size_t>(layer) + 1, 0.0f);
    layerWeights_[static_cast<std::size_t>(layer)] = weight;
}

float Animator::getLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    return layerWeights_[static_cast<std::size_t>(layer)];
}

// The count rises even when the same state is asked for again, which the name alone would not
// show.
void Animator::play(const std::string& stateName) {
    currentState_ = stateName;
    ++playCount_;
}

}  // namespace bc
