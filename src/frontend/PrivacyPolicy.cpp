/*
 * Gates the loading canvas behind a stored acceptance, with goOn() as the shared way through.
 */
#include "frontend/PrivacyPolicy.h"

#include "platform/Engine.h"
#include "settings/SettingsKeys.h"

const bc::OperationTable& PrivacyPolicy::operations() const {
    static const auto table = bc::makeOperations<PrivacyPolicy>({
        {"AcceptPolicy", &PrivacyPolicy::AcceptPolicy},
        {"Exit", &PrivacyPolicy::Exit},
    });
    return table;
}

void PrivacyPolicy::awake() {
    // Only a stored 1 counts as accepted; an absent or different value keeps the panel up.
    if (engine().settings().getInt(keys::PrivacyPolicy) == 1) goOn();
}

void PrivacyPolicy::AcceptPolicy() {
    // Stored before moving on, so the next awake() skips the panel.
    engine().settings().setInt(keys::PrivacyPolicy, 1);
    goOn();
}

void PrivacyPolicy::Exit() { engine().requestQuit(); }

// The device's back button.
void PrivacyPolicy::update() {
    if (engine().input().getKey("escape")) engine().requestQuit();
}

void PrivacyPolicy::goOn() {
    LoadingCanvas->setActive(true);
    gameObject().setActive(false);
}
