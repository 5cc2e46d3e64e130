/*
 * Turns a class name into a script on an object: the name picks the type, a shared helper adds it
 * with the wanted enabled state, and the branch then fills in its links. An unknown name adds
 * nothing and returns false.
 */
#include "story/StorySceneScripts.h"

#include "director/DirectorSceneCheck.h"
#include "director/GameManager.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "story/AssignMe.h"
#include "story/BoarderHandle.h"
#include "story/Dealer.h"
#include "story/TalkforHouse.h"

namespace {

template <class T>
T& add(bc::GameObject& on, bool enabled) {
    T& script = on.addComponent<T>();
    script.setEnabled(enabled);
    return script;
}

}  // namespace

bool attachStoryScript(bc::GameObject& on, std::string_view className, bool enabled, GameManager& director) {
    if (className == "Dealer") {
        auto& dealer = add<Dealer>(on, enabled);
        dealer.GM = &director;
        // Looked up once, so an animator added to the object later is not picked up here.
        dealer.anim = on.getComponent<bc::Animator>();
        return true;
    }
    if (className == "TalkforHouse") {
        add<TalkforHouse>(on, enabled).GM = &director;
        return true;
    }
    if (className == "BoarderHandle") {
        auto& tasks = add<BoarderHandle>(on, enabled);
        tasks.GM = &director;
        // Sizing comes first, because assign would reset an entry written before it to 0.
        tasks.levelObjCount.assign(kDirectorStageCount, 0);
        tasks.levelObjCount[1] = 4;
        return true;
    }
    if (className == "AssignMe") {
        add<AssignMe>(on, enabled);
        return true;
    }
    return false;
}
