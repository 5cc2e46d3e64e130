#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/OperationBinding.h"

namespace bc {

// A UI on/off switch. Changing isOn (by a click or by setIsOn) runs the
// onValueChanged bindings with the new value; an operation taking an int
// receives 1 or 0.
class Toggle : public Behaviour {
public:
    BC_COMPONENT(Toggle, Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(FieldList& in) override;

    bool isOn() const { return isOn_; }
    // Runs the bindings when the value changes.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on) { isOn_ = on; }
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }

    void bind(Component& target, std::string_view operation);
    void bind(std::function<void(bool)> action, std::string description);
    void clearBindings();
    const std::vector<OperationBinding>& bindings() const { return bindings_; }
    const std::string& onValueChanged() const { return onValueChanged_; }

    // Shown, enabled and interactable (also through the canvas groups above);
    // a toggle without bindings can still be switched.
    bool isPressable() const;
    // Flips isOn when pressable; false otherwise.
    bool click();

private:
    void describe();

    bool isOn_ = false;
    bool interactable_ = true;
    std::vector<OperationBinding> bindings_;
    std::string onValueChanged_;
};

}  // namespace bc
