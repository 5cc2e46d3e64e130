/*
 * Shows a hint overlay on request and, when it is closed, records that in the settings store.
 */
#include "frontend/OnBoardCr.h"

#include "platform/Engine.h"
#include "settings/SettingsKeys.h"

void OnBoardCr::inspect(bc::FieldList& in) {
    in.ref("mainPanel", mainPanel);
    in.ref("onBoard", onBoard);
}

const bc::OperationTable& OnBoardCr::operations() const {
    static const auto table = bc::makeOperations<OnBoardCr>({
        {"OnBoardingCr", &OnBoardCr::OnBoardingCr},
        {"OnBoardingCroff", &OnBoardCr::OnBoardingCroff},
    });
    return table;
}

void OnBoardCr::OnBoardingCr() { onBoard->setActive(true); }

void OnBoardCr::OnBoardingCroff() {
    // The flag is written only on closing, so merely showing the overlay does not count as having
    // seen it.
    engine().settings().setInt(keys::OnBoardCR, 1);
    onBoard->setActive(false);
}
