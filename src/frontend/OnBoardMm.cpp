/*
 * Opens the menu hint on call and remembers its dismissal in the settings store.
 */
#include "frontend/OnBoardMm.h"

#include "platform/Engine.h"
#include "settings/SettingsKeys.h"

void OnBoardMm::inspect(bc::FieldList& in) { in.ref("onBoard", onBoard); }

const bc::OperationTable& OnBoardMm::operations() const {
    static const auto table = bc::makeOperations<OnBoardMm>({
        {"OnBoardingM", &OnBoardMm::OnBoardingM},
        {"OnBoardingMoff", &OnBoardMm::OnBoardingMoff},
    });
    return table;
}

void OnBoardMm::OnBoardingM() { onBoard->setActive(true); }

void OnBoardMm::OnBoardingMoff() {
    // Showing the hint writes nothing; only this close step marks it as seen.
    engine().settings().setInt(keys::OnBoardMM, 1);
    onBoard->setActive(false);
}
