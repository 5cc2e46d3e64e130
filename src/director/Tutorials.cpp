/*
 * Leads the player through the children of one panel, a page per call, with progress as the only
 * state carried between calls. The closing call hides the panel and camera and brings up the skip
 * button.
 */
#include "director/Tutorials.h"

#include "director/GameManager.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "settings/SettingsKeys.h"

void Tutorials::inspect(bc::FieldList& in) {
    in.ref("tutorialPanel", tutorialPanel);
    in.field("progress", progress);
    in.ref("camera", camera);
}

const bc::OperationTable& Tutorials::operations() const {
    static const auto table = bc::makeOperations<Tutorials>({
        {"tutorialOk", &Tutorials::tutorialOk},
    });
    return table;
}

// After the pages the skip button skips nothing the player has seen yet:
// it leads on into the stage, and says so.
void Tutorials::showContinueButton(bc::GameObject& skip) {
    skip.setActive(true);
    if (auto* label = skip.getComponentInChildren<bc::Text>()) label->setText("Continue");
}

void Tutorials::tutorialOk() {
    camera->setActive(true);
    // Written on every call, so the setting is 1 from the first page on, not only after the last.
    engine().settings().setInt(keys::Tutorial, 1);
    if (auto* director = gameObject().getComponent<GameManager>()) director->Play_ButtonClickSound();

    bc::GameObject& panel = tutorialPanel->gameObject();
    // With three pages, progress 0, 1 and 2 each show one; the fourth call finds 3 > 2 and closes.
    if (progress > panel.childCount() - 1) {
        panel.setActive(false);
        camera->setActive(false);
        showContinueButton(*GameManager::instance->CutSceneSkip);
        return;
    }
    panel.setActive(true);
    panel.child(progress)->setActive(true);
    if (progress > 0) panel.child(progress - 1)->setActive(false);
    ++progress;
}
