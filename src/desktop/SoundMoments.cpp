/*
 * Tells which of a fixed set of the director's objects were active when a frame began and which
 * are active now. endFrame() stores the names of the active ones; a Frame asked during the next
 * frame looks there for the start and at the live objects for the end. endFrame() must therefore
 * run after the frame's questions, or the start is overwritten.
 */
#include "desktop/SoundMoments.h"

#include <algorithm>
#include <iterator>

#include "director/GameManager.h"
#include "platform/Engine.h"

namespace bc::desktop {
namespace {

// Pairs a name with a pointer to the GameManager member that holds the object, so one loop can
// serve all of them.
struct Thing {
    const char* name;
    GameObject* GameManager::*field;
};

// The director's buttons and panels the cue table names.
constexpr Thing kThings[] = {
    {"sitCarbtn", &GameManager::sitCarbtn},         {"leavCarbtn", &GameManager::leavCarbtn},
    {"selectCar", &GameManager::selectCar},         {"Callbtn", &GameManager::Callbtn},
    {"takeTeaCupbtn", &GameManager::takeTeaCupbtn}, {"passTeaCupbtn", &GameManager::passTeaCupbtn},
    {"sitInLiftbtn", &GameManager::sitInLiftbtn},
};

bool shown(const GameManager& d, const Thing& thing) {
    const GameObject* object = d.*thing.field;
    return object && object->activeInHierarchy();
}

}  // namespace

bool SoundMoments::duringTriggerContact() const { return engine_.time().inFixedStep; }

bool SoundMoments::Frame::shownAtStart(std::string_view thing) const {
    return std::find(moments_.shown_.begin(), moments_.shown_.end(), thing) != moments_.shown_.end();
}

bool SoundMoments::Frame::shownAtEnd(std::string_view thing) const { return moments_.shownNow(thing); }

// Without a director, or for a name not in kThings, the answer is false; knows() tells the second
// case apart.
bool SoundMoments::shownNow(std::string_view thing) const {
    const GameManager* d = director_.get(engine_);
    if (!d) return false;
    for (const Thing& t : kThings)
        if (thing == t.name) return shown(*d, t);
    return false;
}

bool SoundMoments::knows(std::string_view thing) {
    return std::any_of(std::begin(kThings), std::end(kThings), [thing](const Thing& t) { return thing == t.name; });
}

void SoundMoments::endFrame() {
    // Cleared before the director is looked up, so names from a director that has gone do not
    // linger.
    shown_.clear();
    const GameManager* d = director_.get(engine_);
    if (!d) return;
    for (const Thing& t : kThings)
        if (shown(*d, t)) shown_.emplace_back(t.name);
}

}  // namespace bc::desktop
