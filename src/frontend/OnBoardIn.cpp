/*
 * Shows and hides the selection hint through two named operations, the closing one also storing a
 * flag.
 */
#include "frontend/OnBoardIn.h"

#include "platform/Engine.h"
#include "settings/SettingsKeys.h"

void OnBoardIn::inspect(bc::FieldList& in) {
    in.ref("mainPanel", mainPanel);
    in.ref("onBoard", onBoard);
}

const bc::OperationTable& OnBoardIn::operations() const {
    static const auto table = bc::makeOperations<OnBoardIn>({
        {"OnBoardingIn", &OnBoardIn::OnBoardingIn},
        {"OnBoardingInoff", &OnBoardIn::OnBoardingInoff},
    });
    return table;
}

void OnBoardIn::OnBoardingIn() { onBoard->setActive(true); }

void OnBoardIn::OnBoardingInoff() {
    // Stored only here, so leaving the screen with the overlay still open lets the hint come back.
    engine().settings().setInt(keys::OnBoardIn, 1);
    onBoard->setActive(false);
}
