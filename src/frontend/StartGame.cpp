/*
 * On scene start, passes control to the consent singleton; when there is none, it logs a warning
 * and goes no further.
 */
#include "frontend/StartGame.h"

#include "ads/ManageConsent.h"
#include "platform/Engine.h"

void StartGame::start() {
    if (ManageConsent* consent = ManageConsent::instance)
        consent->UpdateConsentInformation();
    else
        engine().log().warning("StartGame: no ManageConsent exists, so the boot cannot go on.");
}
