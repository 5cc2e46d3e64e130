#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/OperationBinding.h"

namespace bc {

// A UI button. Its click runs its bindings in the order they were bound
// (a scene usually binds one operation of a script). The click itself plays
// no sound: the bound scripts do.
class Button : public Behaviour {
public:
    BC_COMPONENT(Button, Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(FieldList& in) override;

    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }

    // Binds the click to a public operation of `target` (see
    // OperationBinding: throws SceneBuildError for an unknown operation).
    void bind(Component& target, std::string_view operation, std::optional<int> argument = std::nullopt);
    void bind(std::function<void()> action, std::string description);
    void clearBindings();
    bool isBound() const { return !bindings_.empty(); }
    const std::vector<OperationBinding>& bindings() const { return bindings_; }
    // The bindings' descriptions, comma-separated ("GameManager.StartOk").
    const std::string& onClick() const { return onClick_; }

    // Shown (active in the hierarchy, every canvas above enabled), enabled,
    // interactable (also through the canvas groups above) and bound.
    bool isPressable() const;
    // Runs the bindings when pressable; false (nothing run) otherwise.
    bool click();

private:
    void describe();

    bool interactable_ = true;
    std::vector<OperationBinding> bindings_;
    std::string onClick_;
};

}  // namespace bc
