#pragma once
// Keeps one member of a group of selectable objects marked as selected.
// Members are counted from 1 by the callers (a button passes its number).
// The mark is held here, one member at a time: the touch selections the
// members carry make them tappable and hold no selection state of their own.
#include <vector>

#include "platform/Component.h"

namespace bc {
class GameObject;
}

class AssignMe : public bc::Behaviour {
public:
    BC_COMPONENT(AssignMe, bc::Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(bc::FieldList& in) override;
    const bc::OperationTable& operations() const override;

    static int myNumber;                  // the selected member, from 1; class-wide (tests reset it)
    std::vector<bc::GameObject*> models;  // the members, each with a touch selection

    void SetNumber(int i);
    void SetMyNumber(int i);
    void GetNumber(int i);

    // The member now marked, or nullptr.
    bc::GameObject* selected() const { return selected_; }
    bool isSelected(const bc::GameObject* member) const { return member && member == selected_; }

private:
    void mark(const char* operation, int i, bool showIt);
    bc::Sequence DestroyMe();

    bc::GameObject* temp = nullptr;  // destroyed by DestroyMe; nothing in the game sets it
    bc::GameObject* selected_ = nullptr;
};
