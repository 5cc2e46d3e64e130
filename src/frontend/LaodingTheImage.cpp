/*
 * Each frame adds to the fill, and the frame that finds it exactly full raises vm, which swaps the
 * panels in that same update.
 */
#include "frontend/LaodingTheImage.h"

#include "platform/Engine.h"
#include "platform/ui/Image.h"

void LaodingTheImage::inspect(bc::FieldList& in) {
    in.ref("Loading", Loading);
    in.field("vm", vm);
    in.ref("MainCanvas", MainCanvas);
    in.ref("timeReward", timeReward);
}

void LaodingTheImage::start() {
    engine().setTimeScale(1);
    vm = false;
}

void LaodingTheImage::update() {
    // 0.2 per second of game time: an image starting half full takes 2.5 seconds.
    if (Loading->fillAmount() < 1) Loading->setFillAmount(Loading->fillAmount() + engine().deltaTime() * 0.2f);
    if (Loading->fillAmount() == 1) vm = true;
    if (!vm) return;
    timeReward->setActive(true);
    MainCanvas->setActive(true);
    gameObject().setActive(false);
    vm = false;
}
