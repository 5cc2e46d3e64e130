#pragma once
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/Avatar.h"
#include "platform/Component.h"

namespace bc {

// The animation state of a character or prop as the scripts see it: named
// parameters, layer weights, the state last asked for and the avatar
// binding. The clips themselves are scene content; nothing here animates
// bones, so the animator needs no frame hook.
//
// A parameter has the type it was last set with. Reading a parameter that
// was never set gives false / 0, as an animator without that parameter
// would; reading it as another type converts the value.
class Animator : public Behaviour {
public:
    using ParameterValue = std::variant<bool, float, int>;

    BC_COMPONENT(Animator, Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(FieldList& in) override;

    void setBool(const std::string& name, bool value) { parameters_[name] = value; }
    bool getBool(const std::string& name) const;
    void setFloat(const std::string& name, float value) { parameters_[name] = value; }
    float getFloat(const std::string& name) const;
    void setInteger(const std::string& name, int value) { parameters_[name] = value; }
    int getInteger(const std::string& name) const;
    // A trigger is a bool that stays set until reset (no state machine
    // consumes it here).
    void setTrigger(const std::string& name) { parameters_[name] = true; }
    void resetTrigger(const std::string& name) { parameters_[name] = false; }

    bool hasParameter(const std::string& name) const { return parameters_.count(name) > 0; }
    std::optional<ParameterValue> parameter(const std::string& name) const;
    const std::map<std::string, ParameterValue>& parameters() const { return parameters_; }

    // Layer 0 starts at weight 1, every other layer at 0. Setting a layer
    // beyond the known ones adds the layers up to it.
    void setLayerWeight(int layer, float weight);
    float getLayerWeight(int layer) const;
    int layerCount() const { return static_cast<int>(layerWeights_.size()); }

    // Asks for a state by name; the name is kept as the current state.
    void play(const std::string& stateName);
    const std::string& currentState() const { return currentState_; }
    int playCount() const { return playCount_; }

    void setAvatar(const Avatar& avatar) { avatar_ = avatar; }
    const Avatar& avatar() const { return avatar_; }

private:
    std::map<std::string, ParameterValue> parameters_;
    std::vector<float> layerWeights_{1.0f};
    std::string currentState_;
    int playCount_ = 0;
    Avatar avatar_;
};

}  // namespace bc
