/*
 * Acts straight on the game objects and the engine, with no mouse or keys between; each frame is
 * one engine step.
 */
#include "bot/AutoplayHands.h"

#include "platform/ui/Button.h"
#include "platform/Engine.h"
#include "platform/services/SimulatedAdsSdk.h"
#include "platform/services/SimulatedConsentSdk.h"
#include "platform/TouchSelection.h"

namespace bc {

bool DirectHands::press(Button& button) { return button.click(); }

bool DirectHands::tap(TouchSelection& piece, Vec2) { return piece.select(); }

void DirectHands::hold(Vec2 axis) { engine_.input().setStick(axis); }

void DirectHands::closeAd() {
    // Without the simulated service there is nothing to close, and the call does nothing.
    if (auto* ads = engine_.simulated<SimulatedAdsSdk, AdsSdk>()) ads->close();
}

void DirectHands::answerConsent() {
    // What the form's "Consent" answer does.
    if (auto* consent = engine_.simulated<SimulatedConsentSdk, ConsentSdk>()) {
        // The status goes first, so whatever the dismissal sets off already finds it Obtained.
        consent->setStatus(ConsentStatus::Obtained);
        consent->dismissForm();
    }
}

void DirectHands::runFrame() { engine_.step(); }

}  // namespace bc
