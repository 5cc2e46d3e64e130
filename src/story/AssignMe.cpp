/*
 * Records which member of a group was chosen. SetNumber and SetMyNumber both go through mark and
 * differ in whether the member is also switched on; GetNumber starts DestroyMe when its number
 * equals the recorded one.
 */
#include "story/AssignMe.h"

#include <string>

#include "platform/Engine.h"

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

void AssignMe::mark(int i, bool showIt) {
    myNumber = i;
    selected_ = nullptr;  // every member unmarked first
    // Member 1 is models[0]. A number out of range or an empty slot leaves selected_ null, yet
    // myNumber already holds i, so GetNumber compares against it all the same.
    if (i < 1 || i > static_cast<int>(models.size()) || !models[i - 1]) {
        engine().log().warning("AssignMe: no member " + std::to_string(i) + " (members count from 1 to " +
                               std::to_string(models.size()) + ")");
        return;
    }
    selected_ = models[i - 1];
    if (showIt) selected_->setActive(true);
}

void AssignMe::SetNumber(int i) { mark(i, true); }

void AssignMe::SetMyNumber(int i) { mark(i, false); }

void AssignMe::GetNumber(int i) {
    if (i == myNumber) startSequence(DestroyMe());
}

bc::Sequence AssignMe::DestroyMe() {
    co_await bc::nextFrame();
    if (temp) engine().destroy(temp);
}
