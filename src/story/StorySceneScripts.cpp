/*
 * Registers four script factories by name with the given registry. A factory attaches its
 * component to the object, switches it on or off as asked, wires in the director where the script
 * takes one, and returns the component so the caller can go on setting it up.
 */
#include "story/StorySceneScripts.h"

#include "director/DirectorSceneCheck.h"
#include "director/GameManager.h"
#include "director/ScriptRegistry.h"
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

void registerStoryScripts(ScriptRegistry& registry) {
    registry.add("Dealer", [](bc::GameObject& on, bool enabled, GameManager& director) -> bc::Component& {
        auto& dealer = add<Dealer>(on, enabled);
        dealer.GM = &director;
        dealer.anim = on.getComponent<bc::Animator>();
        return dealer;
    });
    registry.add("TalkforHouse", [](bc::GameObject& on, bool enabled, GameManager& director) -> bc::Component& {
        auto& talk = add<TalkforHouse>(on, enabled);
        talk.GM = &director;
        return talk;
    });
    registry.add("BoarderHandle", [](bc::GameObject& on, bool enabled, GameManager& director) -> bc::Component& {
        auto& tasks = add<BoarderHandle>(on, enabled);
        tasks.GM = &director;
        // Sizing comes first: the write to index 1 needs a vector of at least two entries, and the
        // other stages stay at 0.
        tasks.levelObjCount.assign(kDirectorStageCount, 0);
        tasks.levelObjCount[1] = 4;
        return tasks;
    });
    registry.add("AssignMe", [](bc::GameObject& on, bool enabled, GameManager&) -> bc::Component& {
        return add<AssignMe>(on, enabled);
    });
}
