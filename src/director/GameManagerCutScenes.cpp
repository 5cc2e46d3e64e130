// The cutscenes the director drives itself: the opening cutscene's switch,
// the coffee request, a scripted intro the scene may start, and stage 8's
// furniture delivery. "Child a" is child a of the stage root; a child
// destroyed in one step no longer counts from the next frame on.
#include "director/GameManager.h"
#include "director/ScriptLinks.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/ui/Text.h"

void GameManager::LevelOneCutScene() {
    show(stageTimeline(0), true);
    show(CutSceneObj[Level], true);
}

void GameManager::CutSccen0() { startSequence(waitCutSceen()); }

bc::Sequence GameManager::waitCutSceen() {
    show(SkipDialogueBtn, false);
    co_await bc::wait(0.1);

    show(TimerBar, false);
    GUIOF();
    show(stageChild(0), true);
    show(stageChild(0)->child(0)->child(pno), true);
    if (pno == 1) animatorOf(playerAvatar())->setBool("coffee", true);
    co_await bc::wait(4);

    ImageFade();
    co_await bc::wait(1);

    GUIOF();
    engine().destroy(stageChild(0)->child(0));
    show(stageChild(0)->child(1), true);
    co_await bc::wait(1);

    GUIOF();
    show(discusionbackground, true);
    discusion->setText("Hunny: Please Give me a cup of Coffee...");
    co_await bc::wait(3);

    discusion->setText("Partner:ok coming.......");
    co_await bc::wait(2);

    show(discusionbackground, false);
    co_await bc::wait(1);

    ImageFade();
    co_await bc::wait(1);

    GUION();
    show(TimerBar, true);
    timer_Text->setEnabled(false);
    engine().destroy(stageChild(0));
    startSequence(StartInstruction());
}

bc::Sequence GameManager::cutSceenWait() {
    co_await bc::wait(0.5);

    show(playerAvatar(), false);
    show(partner(), false);
    show(Dealer, false);
    show(stageChild(0), true);
    co_await bc::wait(10);

    ImageFade();
    co_await bc::wait(1);

    GUIOF();
    engine().destroy(stageChild(0)->child(0));
    show(stageChild(0)->child(1), true);
    co_await bc::wait(4);

    ImageFade();
    co_await bc::wait(1);

    engine().destroy(stageChild(0));
    show(stageChild(1), true);
    startSequence(StartInstruction());
    show(playerAvatar(), true);
    show(partner(), true);
    show(Dealer, true);
    GUION();
}

// Stage 8: the call set (child 1) is gone, so children 1 to 3 are the
// delivery pieces that followed it.
bc::Sequence GameManager::VehicleCutScene() {
    animatorHeldBy(partner(), "PersonSit")->setBool("call", false);
    ImageFade();
    co_await bc::wait(1);

    show(stageChild(1), true);
    show(stageChild(2), true);
    show(stageChild(3), true);
    co_await bc::wait(4);

    engine().destroy(stageChild(1));
    ImageFade();
    co_await bc::wait(1);

    GUION();
    ControllsOn();
}
