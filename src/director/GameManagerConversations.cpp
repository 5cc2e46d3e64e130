// The face-to-face conversations: the first meeting with the dealer, the
// couple's talks, the remarks on houses passed by car or on foot, and the
// purchase at the shop counter. Each writes one line every few seconds into
// the dialogue panel. "Child a" is child a of the stage root; a child
// destroyed in one step no longer counts from the next frame on.
//
// The meeting and the stage-3 talk can be paged with the skip button: they
// show their first line without counting and add 1 to dialogueCount just
// before every later line, so a press always shows the line after the one
// on screen. Paging stops these sequences (skip stops all of the
// director's), which is why none of them relies on running to its end.
#include <string>
#include <vector>

#include "director/GameManager.h"
#include "director/DialogueLines.h"
#include "platform/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/Engine.h"
#include "platform/OperationGuard.h"
#include "platform/OrbitCamera.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"

namespace {

using dialogue::say;
using dialogue::sayLines;
using dialogue::TimedLine;
using dialogue::sayNext;

// Shows camera `which` of a pair and hides the other; -1 hides both.
void pairCamera(const std::vector<bc::GameObject*>& cameras, int which) {
    show(cameras[0], which == 0);
    show(cameras[1], which == 1);
}

// Stage 2's speaker views: child 1/0 the customer's, child 1/1 the dealer's.
void speakerView(GameManager& d, bool dealerSpeaks) {
    bc::GameObject* views = d.stageChild(1);
    show(views->child(0), !dealerSpeaks);
    show(views->child(1), dealerSpeaks);
}

void hideSpeakerViews(GameManager& d) {
    bc::GameObject* views = d.stageChild(1);
    show(views->child(0), false);
    show(views->child(1), false);
}

// The player's side speaks as the spouse it steers.
std::string playerSideName(int pno) { return pno == 1 ? "Husband" : "Wife"; }
std::string partnerSideName(int pno) { return pno == 1 ? "Wife" : "Husband"; }

void showCarControls(GameManager& d, bool shown) { d.carControlsCanvas->gameObject().setActive(shown); }

// The view shown for a remark: child 1/0, destroyed when the remark ends so
// that the next stop finds its own view there.
void showRemarkView(GameManager& d) {
    bc::GameObject* set = d.stageChild(1);
    show(set, true);
    show(set->child(0), true);
}

// The remarks on the places passed by car (stage 10) and on foot.
const std::vector<TimedLine> kHouseRemark = {
    {"Hmm. this looks like a nice house.", 4},
    {"It seems very expansive though..", 4},
    {"I'll talk to my husband about it..", 1.5},
};

const std::vector<TimedLine> kApartmentRemark = {
    {"Apartment in this building would be nice.", 4},
    {"But it'll be really hard to get an apartment here", 4},
    {"Let's go somewhere else..", 1.5},
};

const std::vector<TimedLine> kNeighbourhoodRemark = {
    {"I really like this area.", 4},
    {"Great neighbourhood and a big hospital nearby.", 4},
    {"Let's just look around more..", 1.5},
};

// Any stage but 3: the couple's lines about the missing garden.
std::vector<TimedLine> groundFloorTalk(const std::string& me, const std::string& other) {
    return {{me + ": Harry Listen to me...", 4},
            {other + ": Yes...", 4},
            {me + ": I dont Like this house there is no garden here.....", 4},
            {other + ": Ok...what do you want now?", 4},
            {me + ": Now I will call dealer and ask him for the house that is on ground floor....", 4},
            {other + ": ok", 1.5}};
}

// The end of a drive-by remark: the car may roll on again.
void endDriveByRemark(GameManager& d) {
    d.car()->getComponent<bc::Rigidbody>()->drag = 0.05f;
    d.cutScene1 = 1;
    d.ButtonActiveSound();
    show(d.discusionbackground, false);
    d.ImageFade();
}

// A line of a paged talk and the camera of the pair (0 or 1) it is seen from.
struct ShotLine {
    int camera;
    TimedLine line;
};

// The first line shows without counting; every later one counts a page.
bc::Sequence sayPagedShots(GameManager& d, const std::vector<bc::GameObject*>& cameras, std::vector<ShotLine> lines) {
    bool first = true;
    for (const ShotLine& shot : lines) {
        pairCamera(cameras, shot.camera);
        if (first) say(d, shot.line.text);
        else sayNext(d, shot.line.text);
        first = false;
        co_await bc::wait(shot.line.seconds);
    }
}

// Stage 3: the player's side asks, the partner answers, shot by shot.
std::vector<ShotLine> callDecisionTalk(const std::string& me, const std::string& other) {
    return {{0, {me + ": Harry you find any house for rent??", 4}},
            {1, {other + ": Yes I found it...", 4}},
            {0, {me + ": Ok when we are going to visit the House?", 4}},
            {1, {other + ": I will call the dealer then we will visit the house....", 4}},
            {0, {me + ": Harry! Hurry up call him....", 4}},
            {1, {other + ": ok", 1.5}}};
}

// Stage 3: the couple decide to call the dealer (pageable, two cameras).
bc::Sequence coupleDecidesToCall(GameManager& d) {
    const std::string me = playerSideName(d.pno), other = partnerSideName(d.pno);
    show(d.discusionbackground, true);
    show(d.SkipDialogueBtn, true);
    co_await sayPagedShots(d, d.lvl4TalkCams, callDecisionTalk(me, other));
    pairCamera(d.lvl4TalkCams, -1);
    show(d.Callbtn, true);
    d.ButtonActiveSound();
    show(d.discusionbackground, false);
    show(d.SkipDialogueBtn, false);
}

// Any other stage: the house has no garden; ask for one on the ground floor.
bc::Sequence coupleWantsGroundFloor(GameManager& d) {
    const std::string me = playerSideName(d.pno), other = partnerSideName(d.pno);
    show(d.discusionbackground, true);
    show(d.SkipDialogueBtn, false);
    co_await sayLines(d, groundFloorTalk(me, other));

    show(d.Callbtn, true);
    d.ButtonActiveSound();
    show(d.discusionbackground, false);
}

bc::Sequence houseRemark(GameManager& d) {
    show(d.discusionbackground, true);
    co_await sayLines(d, kHouseRemark);
    endDriveByRemark(d);
    co_await bc::wait(1);
}

bc::Sequence apartmentRemark(GameManager& d) {
    show(d.discusionbackground, true);
    co_await sayLines(d, kApartmentRemark);
    endDriveByRemark(d);
    co_await bc::wait(1);
}

bc::Sequence neighbourhoodRemark(GameManager& d) {
    show(d.discusionbackground, true);
    co_await sayLines(d, kNeighbourhoodRemark);
    d.ButtonActiveSound();
    show(d.discusionbackground, false);
    d.ImageFade();
    co_await bc::wait(1);
}

// Where no remark belongs, the stop is only a fade.
void fadeWithoutWords(GameManager& d) {
    d.ButtonActiveSound();
    show(d.discusionbackground, false);
    d.ImageFade();
}

std::string stageName(int level) { return "stage " + std::to_string(level); }

}  // namespace

// Only stage 2 holds the meeting: its speaker views and the timeline it opens.
bool GameManager::meetingReady(const char* operation) const {
    bc::OperationGuard guard(engine().log(), std::string("GameManager.") + operation);
    const std::string stage = stageName(Level);
    return guard.object(stageChild(1, 1), stage + " speaker views (child 1/0 and 1/1)") &&
           guard.check(animatorOf(Dealer) != nullptr, "no dealer with an animator") &&
           guard.object(stageTimeline(1), stage + " timeline 1");
}

// The remarks' views are the children of child 1 of the stage root (a stop
// after the last view shows none).
bool GameManager::remarkReady(const char* operation) const {
    bc::OperationGuard guard(engine().log(), std::string("GameManager.") + operation);
    return guard.object(stageChild(1), stageName(Level) + " remark views (child 1)") &&
           guard.check(animatorOf(playerAvatar()) != nullptr, "no player avatar with an animator");
}

void GameManager::dealerTalk() {
    if (meetingReady("dealerTalk")) startSequence(TalkToDealer());
}

bc::Sequence GameManager::TalkToDealer() {
    if (!meetingReady("TalkToDealer")) co_return;
    bc::Animator* dealer = animatorOf(Dealer);
    show(SkipDialogueBtn, true);
    co_await bc::wait(0.1);

    show(TimerBar, false);
    GUIOF();
    ImageFade();
    co_await bc::wait(1);

    GUIOF();
    show(joystick, false);
    co_await bc::wait(1);

    GUIOF();
    speakerView(*this, false);
    show(discusionbackground, true);
    say(*this, "Customer: Oh Hello. Are you Mr. Peter?");
    co_await bc::wait(5);

    sayNext(*this, "Dealer: Yes, I am Peter. How do you know me?");
    speakerView(*this, true);
    dealer->setBool("talk", true);
    co_await bc::wait(4);

    sayNext(*this, "Customer: A friend of mine told me about you. You work with property dealing, right?");
    speakerView(*this, false);
    dealer->setBool("talk", false);
    co_await bc::wait(5);

    sayNext(*this, "Dealer: O yes. A new client. Good day!!");
    speakerView(*this, true);
    dealer->setBool("talk", true);
    co_await bc::wait(5);

    sayNext(*this, "Customer: Please give me your contact number, My Partner will contact you tomorrow");
    dealer->setBool("talk", false);
    speakerView(*this, false);
    co_await bc::wait(5);

    sayNext(*this, "Dealer: Sure. Take my card");
    speakerView(*this, true);
    dealer->setBool("Pick", true);
    dealer->setFloat("Take", 0);
    co_await bc::wait(2);

    ++dialogueCount;
    dealer->setBool("Pick", false);
    show(discusionbackground, false);
    co_await bc::wait(1);

    GUION();
    show(TimerBar, true);
    timer_Text->setEnabled(false);
    show(SkipDialogueBtn, false);
    hideSpeakerViews(*this);
    show(stageTimeline(1), true);
}

bc::Sequence GameManager::camOnOf() {
    setOrbitCameraEnabled(false);
    co_await bc::wait(0.1);
    setOrbitCameraEnabled(true);
}

void GameManager::TalkForHouse() {
    OnClick();
    GUIOF();
    show(discubtn, false);
    startSequence(Level == 10 ? SuperMarketChat() : Discuss());
}

bc::Sequence GameManager::Discuss() {
    const bool stage3 = Level == 3;
    if (stage3) say(*this, "");
    co_await bc::wait(1);

    if (stage3)
        co_await coupleDecidesToCall(*this);
    else
        co_await coupleWantsGroundFloor(*this);
}

bc::Sequence GameManager::SuperMarketChat() {
    show(SkipDialogueBtn, false);
    co_await bc::wait(1);

    show(discusionbackground, true);
    pairCamera(lvl10DealCams, 0);
    say(*this, "Client: How much for this??");
    co_await bc::wait(4);

    pairCamera(lvl10DealCams, 1);
    say(*this, "ShopKeeper: 10 dollar sir...");
    co_await bc::wait(4);

    pairCamera(lvl10DealCams, 0);
    say(*this, "Client: Ok take your money");
    co_await bc::wait(1.5);

    pairCamera(lvl10DealCams, -1);
    show(discusionbackground, false);
    pointOrbitCamera(&playerAvatar()->transform());
    Success = true;  // the price is words only: no coins change hands
}

void GameManager::TalkForHouse2() {
    if (!remarkReady("TalkForHouse2")) return;
    OnClick();
    show(discubtn, false);
    startSequence(Discuss2());
}

// The car's "place" goal has already stopped the car (drag 10). Only stage
// 10 has remarks, and only they give the car its drag back.
bc::Sequence GameManager::Discuss2() {
    if (!remarkReady("Discuss2")) co_return;
    co_await bc::wait(1);

    GUIOF();
    showRemarkView(*this);
    showCarControls(*this, false);
    if (Level == 10 && cutScene1 == 0) {
        co_await bc::wait(1);
        co_await houseRemark(*this);
    } else if (Level == 10 && cutScene1 == 1) {
        co_await bc::wait(1);
        co_await apartmentRemark(*this);
    } else {
        fadeWithoutWords(*this);
        co_await bc::wait(1);
    }

    GUION();
    showCarControls(*this, true);
    engine().destroy(stageChild(1)->child(0));
}

void GameManager::TalkForHouse3() {
    if (!remarkReady("TalkForHouse3")) return;
    OnClick();
    show(discubtn, false);
    startSequence(Discuss3());
}

bc::Sequence GameManager::Discuss3() {
    if (!remarkReady("Discuss3")) co_return;
    inDialogue = true;
    ImageFade();
    co_await bc::wait(1);

    bc::Animator* player = animatorOf(playerAvatar());
    player->setBool("walk", false);
    player->setBool("run", false);
    co_await bc::wait(1);

    GUIOF();
    show(joystick, false);
    showRemarkView(*this);
    showCarControls(*this, false);
    if (Level == 11) {
        co_await bc::wait(1);
        co_await neighbourhoodRemark(*this);
    } else {
        fadeWithoutWords(*this);
        co_await bc::wait(1);
    }

    GUION();
    show(joystick, true);
    inDialogue = false;
    engine().destroy(stageChild(1)->child(0));
}
