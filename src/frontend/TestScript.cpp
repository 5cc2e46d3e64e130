/*
 * Logs the connection state from one surviving object. The first instance to start claims
 * survivor_, which later copies test before destroying themselves, and fixedUpdate stays silent in
 * every instance but that one.
 */
#include "frontend/TestScript.h"

#include "frontend/InternetChecker.h"
#include "platform/Engine.h"

TestScript* TestScript::survivor_ = nullptr;

TestScript::~TestScript() {
    // The comparison keeps a discarded copy from clearing the survivor's claim.
    if (survivor_ == this) survivor_ = nullptr;
}

void TestScript::start() {
    if (survivor_ && survivor_ != this) {
        engine().destroy(&gameObject());
        return;
    }
    survivor_ = this;
    gameObject().dontDestroyOnLoad();
}

void TestScript::fixedUpdate() {
    if (survivor_ != this) return;
    const InternetChecker* checker = InternetChecker::instance;
    // Without a checker there is no state to report, so nothing is logged.
    if (!checker || checker->hasInternetConnection) return;
    engine().log().info(checker->isInternetOn ? "Checking internet connection" : "No Internet");
}

void TestScript::onDestroy() {
    if (survivor_ == this) survivor_ = nullptr;
}
