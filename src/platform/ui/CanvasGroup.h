#pragma once
#include "platform/Component.h"

namespace bc {

class GameObject;

// Fades and locks a whole UI subtree: the alpha multiplies the alpha of
// everything below; a group that is not interactable makes every button and
// toggle below not pressable; one that does not block raycasts lets touches
// pass through its subtree. Only enabled groups count.
class CanvasGroup : public Behaviour {
public:
    BC_COMPONENT(CanvasGroup, Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(FieldList& in) override;

    float alpha() const { return alpha_; }
    void setAlpha(float alpha) {
        if (alpha_ != alpha) changedUi();
        alpha_ = alpha;
    }
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; changedUi(); }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; changedUi(); }

    // The product of the alphas of the enabled groups at or above the object.
    static float alphaAt(const GameObject& object);
    // False when an enabled group at or above the object is not interactable.
    static bool allowsInteraction(const GameObject& object);
    // False when an enabled group at or above the object lets touches through.
    static bool blocksRaycastsAt(const GameObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace bc
