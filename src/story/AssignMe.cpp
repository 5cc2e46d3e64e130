/*
 * Records which member of the group is selected, by number and by object. SetNumber() and
 * SetMyNumber() both go through mark(), and only the first also activates the member. The number
 * is shared by all instances while the object belongs to one, so a mark made in one instance
 * changes the number the others compare with.
 */
#include "story/AssignMe.h"

#include <string>

#include "platform/Engine.h"
#include "platform/OperationGuard.h"

int AssignMe::myNumber = 0;

void AssignMe::inspect(bc::FieldList& in) {
    in.field("myNumber", myNumber);
    in.refs("models", models);
    in.ref("selected", selected_);
}

const bc::OperationTable& AssignMe::operations() const {
    static const auto table = bc::makeOperations<AssignMe>({
        {"SetNumber", &AssignMe::SetNumber},
        {"SetMyNumber", &AssignMe::SetMyNumber},
        {"GetNumber", &AssignMe::GetNumber},
    });
    return table;
}

void AssignMe::mark(const char* operation, int i, bool showIt) {
    bc::OperationGuard guard(engine().log(), std::string("AssignMe.") + operation);
    // The range is tested first so that the lookup at i - 1 is valid; member 1 is models[0]. A
    // refused number leaves the previous mark in place.
    if (!guard.range(i, 1, static_cast<int>(models.size()), "member") ||
        !guard.object(models[static_cast<std::size_t>(i - 1)], "member " + std::to_string(i) + " in the scene"))
        return;
    myNumber = i;
    selected_ = models[static_cast<std::size_t>(i - 1)];  // one member at a time
    if (showIt) selected_->setActive(true);
}

void AssignMe::SetNumber(int i) { mark("SetNumber", i, true); }

void AssignMe::SetMyNumber(int i) { mark("SetMyNumber", i, false); }

void AssignMe::GetNumber(int i) {
    if (i == myNumber) startSequence(DestroyMe());
}

bc::Sequence AssignMe::DestroyMe() {
    co_await bc::nextFrame();
    if (temp) engine().destroy(temp);
}
