#include "story/TalkforHouse.h"

#include "director/GameManager.h"
#include "platform/physics/Collider.h"
#include "platform/Engine.h"
#include "platform/ui/Text.h"

void TalkforHouse::inspect(bc::FieldList& in) { in.ref("GM", GM); }

void TalkforHouse::onTriggerEnter(bc::Collider& other) {
    // Physics reports contacts to disabled scripts too; a disabled band is off.
    if (!enabled() || other.gameObject().tag() != "woman") return;
    GM->joystick->setActive(false);
    GM->discusionbackground->setActive(true);
    startSequence(talk());
}

// For its first 3 s the panel shows whatever the label last held.
bc::Sequence TalkforHouse::talk() {
    co_await bc::wait(3);
    for (const char* line : {"Yes I find it...", "Ok when we are going to visit the House?",
                             "I will the dealer then we visit the house....", "Loard! Hury up call him...."}) {
        GM->discusion->setText(line);
        co_await bc::wait(3);
    }
    GM->discusion->setText("ok");
    co_await bc::wait(1.5);

    GM->discusionbackground->setActive(false);
    GM->ImageFade();
    GM->GUION();
    co_await bc::wait(1);

    GM->discusionbackground->setActive(true);
    GM->stageChild(1)->setActive(true);
}
