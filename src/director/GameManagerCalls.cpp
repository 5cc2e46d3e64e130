// The phone calls to the dealer, started by the call button: on stage 3 about
// the advertised house, on stage 11 for a house on the ground floor (both
// end the stage as won), and on stage 8 about the ordered chairs, which goes
// on with the delivery cutscene. The partner phones with the handset of the
// pair (phone[1] for pair 0, phone[3] for pair 1), the dealer with phone[2];
// phone[0] is the family's phone at rest. Child 1 of the stage root is the
// call set, shown for the call and destroyed at its end.
#include <string>

#include "director/GameManager.h"
#include "director/DialogueLines.h"
#include "director/ScriptLinks.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/ui/Text.h"

namespace {

using dialogue::say;
using dialogue::sayLines;
using dialogue::sayNext;

// The partner's animator as its seat component holds it (stage 8 never
// enables that component, so the scene assigns the reference beforehand).
bc::Animator* callerAnimator(GameManager& d) { return animatorHeldBy(d.partner(), "PersonSit"); }

void pickUpPhones(GameManager& d) {
    show(d.stageChild(1), true);
    show(d.phone[0], false);
    show(d.phone[d.pno == 1 ? 3 : 1], true);
    show(d.phone[2], true);
}

// Both caller handsets go, whichever was in use.
void putDownPhones(GameManager& d) {
    d.engine().destroy(d.stageChild(1));
    show(d.phone[0], true);
    show(d.phone[1], false);
    show(d.phone[3], false);
}

bc::Sequence askAboutAdvertisedHouse(GameManager& d) {
    return sayLines(d, {{"Client: Hello...am i talking to Mr.Peter?", 5},
                        {"Dealer: Yes....peter speaking....How can I help you?", 5},
                        {"Client: I have Seen the advertisement of a house on rent. I want that", 5},
                        {"Dealer: Ok Sir! can you meet me tomorrow at 10:00 AM. i will show you that House...", 5},
                        {"Client: ok...We will come tomorrow....", 1}});
}

bc::Sequence askForGroundFloor(GameManager& d) {
    return sayLines(d, {{"Client: Hello Mr.Peter I am Lord", 5},
                        {"Dealer: Yes....Mr Lord....How can I help you?", 5},
                        {"Client: Will you please show us the House that is at Groud Floor.", 5},
                        {"Dealer: Yes. meet me tomorrow.....I will show you..", 5},
                        {"Client: ok...we will come to you tomorrow", 1}});
}

}  // namespace

void GameManager::callDealear() {
    OnClick();
    show(Callbtn, false);
    StartFader();
    GUIOF();
    startSequence(Level == 8 ? callForFurniture() : callForHouse());
}

// Neither shows the skip button nor counts its lines.
bc::Sequence GameManager::callForHouse() {
    co_await bc::wait(1);

    GUIOF();
    pickUpPhones(*this);
    bc::Animator* caller = callerAnimator(*this);
    caller->setBool("call", true);
    caller->setBool("sit", false);
    show(discusionbackground, true);
    if (Level == 3)
        co_await askAboutAdvertisedHouse(*this);
    else
        co_await askForGroundFloor(*this);

    show(discusionbackground, false);
    ImageFade();
    co_await bc::wait(1);

    GUION();
    putDownPhones(*this);
    caller->setBool("call", false);
    caller->setBool("sit", true);
    co_await bc::wait(1);

    Success = true;
    GUIOF();
}

// Pageable: the skip button pages through the stage's DialogueString, whose
// sixth line ("Client: I am waiting...") only a press shows; paged to its
// end, the skip's closing starts the delivery itself.
bc::Sequence GameManager::callForFurniture() {
    co_await bc::wait(1);

    GUIOF();
    show(SkipDialogueBtn, true);
    pickUpPhones(*this);
    bc::Animator* caller = callerAnimator(*this);
    caller->setBool("call", true);
    show(discusionbackground, true);
    say(*this, "Client: Hello...am i talking to Mr.Peter?");
    co_await bc::wait(5);

    sayNext(*this, "Dealer: Yes....peter speaking....How can I help you?");
    co_await bc::wait(5);
    sayNext(*this, "Client: I have order some chiars .how much time it will take to reach my home");
    co_await bc::wait(5);
    sayNext(*this, "Dealer: sir vehicle is on way to your home...");
    co_await bc::wait(5);
    sayNext(*this, "Client: ok...thanks....");
    co_await bc::wait(1);

    show(discusionbackground, false);
    show(SkipDialogueBtn, false);
    ImageFade();
    co_await bc::wait(1);

    putDownPhones(*this);
    caller->setBool("call", false);
    co_await bc::wait(1);

    startSequence(VehicleCutScene());
}
