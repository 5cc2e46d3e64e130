// The director's screen fades and the skip of a stage's opening cutscene.
// Each loop step adds or subtracts speed × frame time and waits 0.01 s,
// which at ordinary frame rates is one step per frame: the quick fade goes
// dark in about 0.25 s, the slow and the skip fades in about 0.5 s. A
// dialogue skip stops them where they are (the image keeps its opacity).
#include <string>

#include "director/GameManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"

namespace {

constexpr float kQuickSpeed = 4;
constexpr float kSlowSpeed = 2;
constexpr double kStepWait = 0.01;
constexpr double kHold = 1;

}  // namespace

// The fade images carry a canvas group whose opacity covers the screen.
void GameManager::setFadeAlpha(bc::Image* image, float alpha) {
    if (auto* group = image->gameObject().getComponent<bc::CanvasGroup>())
        group->setAlpha(alpha);
    else
        image->setAlpha(alpha);
}

float GameManager::fadeAlpha(bc::Image* image) const {
    if (auto* group = image->gameObject().getComponent<bc::CanvasGroup>()) return group->alpha();
    return image->alpha();
}

void GameManager::showFadeImage(bc::Image* image, bool shown) {
    if (shown) {
        image->gameObject().setActive(true);
        image->setEnabled(true);
    } else {
        image->setEnabled(false);
        image->gameObject().setActive(false);
    }
}

bc::Sequence GameManager::fadeIn(bc::Image* image, float speed) {
    co_await bc::nextFrame();
    showFadeImage(image, true);
    setFadeAlpha(image, 0);
    while (fadeAlpha(image) < 1) {
        setFadeAlpha(image, fadeAlpha(image) + speed * engine().deltaTime());
        co_await bc::wait(kStepWait);
    }
}

bc::Sequence GameManager::fadeOut(bc::Image* image, float speed) {
    while (fadeAlpha(image) > 0) {
        setFadeAlpha(image, fadeAlpha(image) - speed * engine().deltaTime());
        co_await bc::wait(kStepWait);
    }
    showFadeImage(image, false);
}

// ---- the quick fade ----

void GameManager::ImageFade() {
    GUIOF();
    startSequence(CutSceneStarted());
}

bc::Sequence GameManager::CutSceneStarted() {
    co_await fadeIn(imageFade, kQuickSpeed);
    startSequence(ImageUnFade());
}

bc::Sequence GameManager::ImageUnFade() {
    co_await bc::wait(kHold);
    setFadeAlpha(imageFade, 1);
    co_await fadeOut(imageFade, kQuickSpeed);
    GUION();
}

// ---- the slow fade (the HUD is left alone) ----

void GameManager::StartFader() { startSequence(StartCFader()); }

bc::Sequence GameManager::StartCFader() {
    co_await fadeIn(imageFade, kSlowSpeed);
    co_await bc::wait(kHold);
    setFadeAlpha(imageFade, 1);
    co_await fadeOut(imageFade, kSlowSpeed);
}

// ---- skipping the opening cutscene ----

void GameManager::SkipStartCutScene() {
    CutSceneSkip->setActive(false);
    showFadeImage(imageFade, false);  // a quick fade in progress vanishes
    dialogueCounter = skipDialogue[Level];
    discusionbackground->setActive(false);
    engine().log().info("Dialogue Counter: " + std::to_string(skipDialogue[Level]));
    startSequence(SkipFader());
}

// The instruction panel opens during the dark hold and stops game time, so
// the screen clears only once the player has confirmed it.
bc::Sequence GameManager::SkipFader() {
    co_await fadeIn(imageFade1, kSlowSpeed);
    co_await bc::wait(kHold);
    StartFunction();
    setFadeAlpha(imageFade1, 1);
    co_await fadeOut(imageFade1, kSlowSpeed);
}
