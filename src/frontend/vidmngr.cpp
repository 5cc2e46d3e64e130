/*
 * Decides at scene start which canvas and camera show, from two static flags that outlive the
 * scene, then lets a timed sequence end the intro.
 */
#include "frontend/vidmngr.h"

#include "director/GameManager.h"
#include "platform/ui/Canvas.h"
#include "platform/Engine.h"

bool vidmngr::vid = false;

void vidmngr::inspect(bc::FieldList& in) {
    in.ref("mainCanvas", mainCanvas);
    in.ref("Canvas1", Canvas1);
    in.ref("ExitCanvas", ExitCanvas);
    in.ref("maincam", maincam);
    in.field("vid", vid);
}

void vidmngr::start() {
    // The wait below counts game time, so a scale left at 0 would hold the intro forever.
    engine().setTimeScale(1);
    if (vid) {
        mainCanvas->setActive(true);
        ExitCanvas->setEnabled(true);
        maincam->setActive(false);
        return;
    }
    mainCanvas->setActive(false);
    Canvas1->setActive(false);
    ExitCanvas->setEnabled(false);
    if (GameManager::loadingCanvas) {
        // Home after a won level: no intro view this once.
        maincam->setActive(false);
        mainCanvas->setActive(true);
        GameManager::loadingCanvas = false;
    } else {
        maincam->setActive(true);
    }
    // Also runs when the intro view was skipped, so that visit counts as the intro too.
    startSequence(introEnd());
}

bc::Sequence vidmngr::introEnd() {
    co_await bc::wait(6);
    mainCanvas->setActive(true);
    maincam->setActive(false);
    vid = true;
}
