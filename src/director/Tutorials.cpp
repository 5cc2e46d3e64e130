#include "director/Tutorials.h"

#include "director/GameManager.h"
#include "platform/Engine.h"
#include "platform/Image.h"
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

void Tutorials::tutorialOk() {
    camera->setActive(true);
    engine().settings().setInt(keys::Tutorial, 1);
    if (auto* director = gameObject().getComponent<GameManager>()) director->Play_ButtonClickSound();

    bc::GameObject& panel = tutorialPanel->gameObject();
    if (progress > panel.childCount() - 1) {
        panel.setActive(false);
        camera->setActive(false);
        GameManager::instance->CutSceneSkip->setActive(true);
        return;
    }
    panel.setActive(true);
    panel.child(progress)->setActive(true);
    if (progress > 0) panel.child(progress - 1)->setActive(false);
    ++progress;
}
