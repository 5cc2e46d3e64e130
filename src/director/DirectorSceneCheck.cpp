/*
 * Walks the director's references group by group and throws at the first that is null, too short a
 * list, or without a needed child or component. The small helpers at the top do the testing and
 * build a path string as they go, so the error names the exact spot. Failures end in missing(),
 * which does not return, so code after a check may dereference what it verified. The later groups
 * rely on this and index arrays that earlier groups have checked.
 */
#include "director/DirectorSceneCheck.h"

#include <string>
#include <vector>

#include "director/CLProgress.h"
#include "director/GameManager.h"
#include "director/Tutorials.h"
#include "director/watchvideo.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/CarController.h"
#include "platform/CharacterAiDriver.h"
#include "platform/CharacterMotor.h"
#include "platform/CharacterUserInput.h"
#include "platform/physics/Collider.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/JoystickDriver.h"
#include "platform/Minimap.h"
#include "platform/NavAgent.h"
#include "platform/OrbitCamera.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"

namespace {

using bc::GameObject;

// The argument is the path of what is absent: a null woman gives "missing GameManager.woman".
// Being noreturn, it lets callers go on without an else branch.
[[noreturn]] void missing(const std::string& what) { throw bc::SceneBuildError("missing " + what); }

std::string field(const std::string& name) { return "GameManager." + name; }
// entry("Vehical", 1) gives "GameManager.Vehical[1]".
std::string entry(const std::string& name, std::size_t i) { return field(name) + "[" + std::to_string(i) + "]"; }

// Hands the pointer back once it is known to be non-null, so a check can be nested in the call
// that uses the object, as checkCamerasAndHud does with mainCamera.
template <class T>
T* need(T* p, const std::string& path) {
    if (!p) missing(path);
    return p;
}

// Child `index` of the object at `path`; the path of the child is path/index.
GameObject* childOf(GameObject* object, int index, std::string& path) {
    // The path grows before the lookup, so the message names the absent child and not its parent.
    // It is a reference, which lets childPath add up one path over several steps.
    path += "/" + std::to_string(index);
    return need(object->child(index), path);
}

// Follows child numbers down from an object and returns the last one reached. For the map with {0,
// 1}, a child 0 holding a single child gives "missing GameManager.map/0/1". The path is taken by
// value, so the caller's string stays as it was and must be extended by hand for a later check on
// the result.
GameObject* childPath(GameObject* object, std::string path, std::initializer_list<int> indexes) {
    for (int i : indexes) object = childOf(object, i, path);
    return object;
}

// Dereferences the object untested, so pass one that has already been through need, objects or
// childPath. A failure reads like "missing Animator on GameManager.man1[1]".
template <class C>
void hasComponent(const GameObject* object, const char* type, const std::string& path) {
    if (object->getComponent<C>()) return;
    // Built step by step: gcc 12 warns falsely about the one-line sum here.
    std::string message(type);
    message.append(" on ").append(path);
    missing(message);
}

// `path` names the array: "GameManager.levels", "GameManager.timeLine[2].timeLine".
std::string at(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

// The first `count` entries must exist and be non-null. A list that is too short and a null entry
// give the same message: with 4 needed and 3 present, index 3 is reported. Entries beyond `count`
// are not looked at.
void objects(const std::vector<GameObject*>& list, const std::string& path, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (i >= list.size() || !list[i]) missing(at(path, i));
}

// Checks the length alone, so null or empty elements pass. The size is also the index of the first
// absent entry: 4 elements where 6 are needed reports index 4.
template <class T>
void count(const std::vector<T>& list, const std::string& path, std::size_t needed) {
    if (list.size() < needed) missing(at(path, list.size()));
}

// Checks the content looked up by stage number, then the extra children that single stages need.
// It has to run before checkStory, which indexes levels without testing its length.
void checkStages(const GameManager& d) {
    const std::size_t stages = kDirectorStageCount;
    // The pairs hold pointers, so the lists are not copied. A new per-stage list of objects
    // belongs here.
    for (auto [list, name] : {std::pair{&d.levels, "levels"}, {&d.CutSceneObj, "CutSceneObj"},
                              {&d.FirstCheckPoint, "FirstCheckPoint"}, {&d.LevelPositions, "LevelPositions"},
                              {&d.player2Positions, "player2Positions"}, {&d.ChildPosition, "ChildPosition"},
                              {&d.DealerPositions, "DealerPositions"}, {&d.VehicalPositions, "VehicalPositions"}})
        objects(*list, field(name), stages);
    // Must come before the loop, which indexes timeLine for each stage.
    count(d.timeLine, field("timeLine"), stages);
    for (std::size_t i = 0; i < stages; ++i)
        objects(d.timeLine[i].timeLine, entry("timeLine", i) + ".timeLine", 1);
    // Stage 2 needs a second timeline, the element startStageCutscene activates. For the other
    // stages that function settles for a warning, so only element 0 is required of them.
    objects(d.timeLine[2].timeLine, entry("timeLine", 2) + ".timeLine", 2);
    count(d.levelDialogues, field("levelDialogues"), stages);
    count(d.skipDialogue, field("skipDialogue"), stages);
    count(d.rewardImg, field("rewardImg"), stages);

    // The children the director reaches by number: stage 2's checkpoint list
    // and speaker views, stage 8's phone-call set, stage 10's cutscene figure.
    childPath(d.levels[2], entry("levels", 2), {0});
    childPath(d.levels[2], entry("levels", 2), {1, 0});
    childPath(d.levels[2], entry("levels", 2), {1, 1});
    childPath(d.levels[8], entry("levels", 8), {1});
    // The figure is used twice: it must carry an Animator itself and have a child 1, so at least
    // two children.
    GameObject* figure = childPath(d.CutSceneObj[10], entry("CutSceneObj", 10), {0});
    hasComponent<bc::Animator>(figure, "Animator", entry("CutSceneObj", 10) + "/0");
    childPath(figure, entry("CutSceneObj", 10) + "/0", {1});
    // Only the length is checked for the whole list; entries 0 and 1 may be null, while 2 and 3
    // are tested in full below.
    count(d.CutScenePlayer, field("CutScenePlayer"), 4);
    for (std::size_t i : {2u, 3u}) {
        GameObject* player = need(d.CutScenePlayer[i], entry("CutScenePlayer", i));
        hasComponent<bc::Animator>(player, "Animator", entry("CutScenePlayer", i));
        childPath(player, entry("CutScenePlayer", i), {1});
    }
}

// Both avatar pairs are checked, since pno selects one of them at run time and either may be in
// play.
void checkFamily(const GameManager& d) {
    objects(d.woman1, field("woman1"), 2);
    objects(d.man1, field("man1"), 2);
    count(d.CutSceneActor, field("CutSceneActor"), 2);
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string player = entry("woman1", i), partner = entry("man1", i);
        // Child numbers start at 0, so this asks for at least three children.
        childPath(d.woman1[i], player, {2});
        hasComponent<bc::JoystickDriver>(d.woman1[i], "JoystickDriver", player);
        hasComponent<bc::Animator>(d.woman1[i], "Animator", player);
        hasComponent<bc::NavAgent>(d.man1[i], "NavAgent", partner);
        hasComponent<bc::JoystickDriver>(d.man1[i], "JoystickDriver", partner);
        hasComponent<bc::Animator>(d.man1[i], "Animator", partner);
    }
    need(d.woman, field("woman"));
    need(d.man, field("man"));
    childPath(need(d.child, field("child")), field("child"), {2});
    GameObject* dealer = need(d.Dealer, field("Dealer"));
    hasComponent<bc::CharacterMotor>(dealer, "CharacterMotor", field("Dealer"));
    hasComponent<bc::CharacterUserInput>(dealer, "CharacterUserInput", field("Dealer"));
    hasComponent<bc::Rigidbody>(dealer, "Rigidbody", field("Dealer"));
    hasComponent<bc::JoystickDriver>(dealer, "JoystickDriver", field("Dealer"));
    hasComponent<bc::Animator>(dealer, "Animator", field("Dealer"));
    for (auto [p, name] : {std::pair{d.Level3playerpos, "Level3playerpos"}, {d.Level3otherpos, "Level3otherpos"},
                           {d.Level4playerpos, "Level4playerpos"}, {d.Level5playerpos, "Level5playerpos"},
                           {d.Level5otherpos, "Level5otherpos"}, {d.Level7playerpos, "Level7playerpos"},
                           {d.Level7otherpos, "Level7otherpos"}, {d.Lvl9carExitPosition, "Lvl9carExitPosition"},
                           {d.Lvl11WomenPosition, "Lvl11WomenPosition"}, {d.Lvl11manPosition, "Lvl11manPosition"}})
        need(p, field(name));
}

// Props and room sets that are only shown, hidden or moved need no component check, just a
// non-null reference.
void checkProps(const GameManager& d) {
    // The highest index used is 13, the tap hint (kTapHint), hence 14 entries.
    objects(d.level2Obj, field("level2Obj"), 14);
    objects(d.otherPLayers, field("otherPLayers"), 8);
    objects(d.phone, field("phone"), 4);
    // checkStory asks for a fourth box, so a scene with three passes here and fails there.
    objects(d.Box, field("Box"), 3);
    objects(d.Houses, field("Houses"), 2);
    objects(d.BedRoom, field("BedRoom"), 1);
    objects(d.Hall, field("Hall"), 1);
    objects(d.Kitchen, field("Kitchen"), 1);
    for (auto [p, name] : {std::pair{d.CutSceneSkip, "CutSceneSkip"}, {d.parkPlants, "parkPlants"},
                           {d.BedRoomnewHome, "BedRoomnewHome"}, {d.HallnewHome, "HallnewHome"},
                           {d.KitchennewHome, "KitchennewHome"}, {d.Level9chair1, "Level9chair1"},
                           {d.Level9chair2, "Level9chair2"}, {d.MobileinHand, "MobileinHand"},
                           {d.MobileinHand1, "MobileinHand1"}})
        need(p, field(name));
}

// Both cars get the same checks because carNo may select either one.
void checkCars(const GameManager& d) {
    objects(d.Vehical, field("Vehical"), 2);
    // The two length checks make the indexing by car number in the loop valid.
    count(d.carColors, field("carColors"), 2);
    count(d.carMaterials, field("carMaterials"), 2);
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string car = entry("Vehical", i);
        hasComponent<bc::CarController>(d.Vehical[i], "CarController", car);
        hasComponent<bc::Rigidbody>(d.Vehical[i], "Rigidbody", car);
        childPath(d.Vehical[i], car, {5});
        // Three colours for each car, numbered 0 to 2.
        count(d.carColors[i].Color, entry("carColors", i) + ".Color", 3);
        need(d.carMaterials[i].get(), entry("carMaterials", i));
    }
    need(d.carControlsCanvas, field("carControlsCanvas"));
    GameObject* panel = need(d.buyCarPanel, field("buyCarPanel"));
    // childPath extends its own copy of the path, so the "/0/0" in the next check repeats these
    // indexes and must change with them.
    GameObject* label = childPath(panel, field("buyCarPanel"), {0, 0});
    hasComponent<bc::Text>(label, "Text", field("buyCarPanel") + "/0/0");
    childPath(panel, field("buyCarPanel"), {0, 4});
    for (auto [p, name] : {std::pair{d.selectCar, "selectCar"}, {d.sitCarbtn, "sitCarbtn"}, {d.leavCarbtn, "leavCarbtn"}})
        need(p, field(name));
}

void checkCamerasAndHud(const GameManager& d) {
    hasComponent<bc::OrbitCamera>(need(d.mainCamera, field("mainCamera")), "OrbitCamera", field("mainCamera"));
    need(d.mainCam, field("mainCam"));
    // The map needs a Minimap on itself and Images on child 0, on child 1 and on child 1 of child
    // 0. Child 0 of child 0 only has to exist.
    GameObject* map = need(d.map, field("map"));
    hasComponent<bc::Minimap>(map, "Minimap", field("map"));
    hasComponent<bc::Image>(childPath(map, field("map"), {0}), "Image", field("map") + "/0");
    childPath(map, field("map"), {0, 0});
    hasComponent<bc::Image>(childPath(map, field("map"), {0, 1}), "Image", field("map") + "/0/1");
    hasComponent<bc::Image>(childPath(map, field("map"), {1}), "Image", field("map") + "/1");
    childPath(need(d.toturial, field("toturial")), field("toturial"), {3});
    GameObject* reward = need(d.rewardBtn, field("rewardBtn"));
    hasComponent<bc::Button>(reward, "Button", field("rewardBtn"));
    hasComponent<bc::Image>(reward, "Image", field("rewardBtn"));
    for (auto [p, name] : {std::pair{d.TimerBar, "TimerBar"}, {d.scoreBg, "scoreBg"}, {d.pausebutton, "pausebutton"},
                           {d.Infobtn, "Infobtn"}, {d.pause, "pause"}, {d.joystick, "joystick"},
                           {d.instructionPopUp, "instructionPopUp"}, {d.infoPopUp, "infoPopUp"},
                           {d.game_Success, "game_Success"}, {d.game_Success_Last, "game_Success_Last"},
                           {d.game_Success_Last2, "game_Success_Last2"},
                           {d.game_fail, "game_fail"}, {d.RateusCanvas, "RateusCanvas"},
                           {d.discusionbackground, "discusionbackground"}, {d.SkipDialogueBtn, "SkipDialogueBtn"},
                           {d.Callbtn, "Callbtn"}})
        need(p, field(name));
    // The first pair fixes the element type for the whole braced list, so the Text pointers need a
    // loop apart from the GameObject ones.
    for (auto [p, name] : {std::pair{d.timer_Text, "timer_Text"}, {d.ScoreText, "ScoreText"}, {d.inst_Text, "inst_Text"},
                           {d.Info_Text, "Info_Text"}, {d.discusion, "discusion"}})
        need(p, field(name));
    // The member starts out with six empty strings, so this fails only when the list has been
    // filled with fewer.
    count(d.DialogueString, field("DialogueString"), 6);
    // The director holds the Image, but the fade also needs the CanvasGroup on the same object. A
    // null image throws inside need before gameObject() is called on it.
    for (auto [image, name] : {std::pair{d.imageFade, "imageFade"}, {d.imageFade1, "imageFade1"}})
        hasComponent<bc::CanvasGroup>(&need(image, field(name))->gameObject(), "CanvasGroup", field(name));
}

// Covers sound and the scripts that must sit beside the director on its own object, where they are
// found by type and not through a field.
void checkSoundAndSiblings(const GameManager& d) {
    need(d.sManager, field("sManager"));
    hasComponent<bc::AudioSource>(need(d.btnSound, field("btnSound")), "AudioSource", field("btnSound"));
    count(d.AClip, field("AClip"), 2);
    GameObject& own = d.gameObject();
    hasComponent<bc::AudioSource>(&own, "AudioSource", "the director's object");
    hasComponent<CLProgress>(&own, "CLProgress", "the director's object");
    hasComponent<watchvideo>(&own, "watchvideo", "the director's object");
    // Fetched directly instead of through hasComponent, because its own two references are checked
    // next.
    auto* pages = own.getComponent<Tutorials>();
    if (!pages) missing("Tutorials on the director's object");
    need(pages->tutorialPanel, "Tutorials.tutorialPanel");
    need(pages->camera, "Tutorials.camera");
}

// What the conversations, errands and calls reach: their buttons, the tea
// and lift props, the luggage boxes, the talk cameras, the stage children
// they switch or destroy (stage 3's and 11's call sets, stage 10's two
// drive-by views, stage 11's neighbourhood view, stage 12's ride set with
// its floor indicator and the dealer's place after the ride) and what the
// lift ride disables on the player avatars.
void checkStory(const GameManager& d) {
    for (auto [p, name] : {std::pair{d.discubtn, "discubtn"}, {d.takeTeaCupbtn, "takeTeaCupbtn"},
                           {d.passTeaCupbtn, "passTeaCupbtn"}, {d.sitInLiftbtn, "sitInLiftbtn"}, {d.cLbtn, "cLbtn"},
                           {d.sitPostion, "sitPostion"}, {d.Lift, "Lift"},
                           {d.Lvl10WomenSitPosition, "Lvl10WomenSitPosition"}})
        need(p, field(name));
    hasComponent<bc::Collider>(need(d.sitChair, field("sitChair")), "Collider", field("sitChair"));
    objects(d.cups, field("cups"), 6);
    // Raises the demand from checkProps from three boxes to four.
    objects(d.Box, field("Box"), 4);
    objects(d.NewHomeBox, field("NewHomeBox"), 3);
    objects(d.lvl4TalkCams, field("lvl4TalkCams"), 2);
    objects(d.lvl10DealCams, field("lvl10DealCams"), 2);
    // otherPLayers[0] was verified by checkProps, so it can be dereferenced here.
    childPath(d.otherPLayers[0], entry("otherPLayers", 0), {0});
    childPath(d.otherPLayers[0], entry("otherPLayers", 0), {1});
    childPath(d.levels[3], entry("levels", 3), {1});
    childPath(d.levels[10], entry("levels", 10), {1, 0});
    childPath(d.levels[10], entry("levels", 10), {1, 1});
    childPath(d.levels[11], entry("levels", 11), {1, 0});
    // The returned child is kept for the Animator check: the object must exist and be able to
    // animate.
    GameObject* indicator = childPath(d.levels[12], entry("levels", 12), {1, 0});
    hasComponent<bc::Animator>(indicator, "Animator", entry("levels", 12) + "/1/0");
    childPath(d.levels[12], entry("levels", 12), {5});
    // These come on top of the JoystickDriver and Animator that checkFamily requires of the same
    // avatars.
    for (std::size_t i = 0; i < 2; ++i) {
        hasComponent<bc::NavAgent>(d.woman1[i], "NavAgent", entry("woman1", i));
        hasComponent<bc::CharacterAiDriver>(d.woman1[i], "CharacterAiDriver", entry("woman1", i));
    }
}

}  // namespace

// The order matters: checkStory comes last because it uses levels from checkStages, woman1 from
// checkFamily and otherPLayers from checkProps. Moved ahead of them, it could index a short list
// instead of reporting it.
void checkDirectorScene(const GameManager& director) {
    checkStages(director);
    checkFamily(director);
    checkProps(director);
    checkCars(director);
    checkCamerasAndHud(director);
    checkSoundAndSiblings(director);
    checkStory(director);
}
