// The dialogue panel: one label that the last writer wins. Cutscene content
// calls Disscussion for each of its lines; the skip button pages through
// the stage's six-line conversation by hand.
#include "director/GameManager.h"
#include "platform/ui/Canvas.h"
#include "platform/Engine.h"
#include "platform/ui/Text.h"

namespace {

// The pageable conversation of the stages that have one. The pageable copy
// always names the speakers "Wife" and "Husband", whichever avatar plays.
const char* const kStage2Lines[] = {
    "Customer: Oh Hello. Are you Mr. Peter?",
    "Dealer: Yes, I am Peter. How do you know me?",
    "Customer: A friend of mine told me about you. You work with property dealing, right?",
    "Dealer: O yes. A new client. Good day!!",
    "Customer: Please give me your contact number, My Partner will contact you tomorrow",
    "Dealer: Sure. Take my card.",
};
const char* const kStage3Lines[] = {
    "Wife: Harry you find any house for rent??",
    "Husband: Yes I found it...",
    "Wife: Ok when we are going to visit the House?",
    "Husband: I will call the dealer then we will visit the house....",
    "Wife: Harry! Hurry up call him....",
    "Husband: ok",
};
const char* const kStage8Lines[] = {
    "Client: Hello...am i talking to Mr.Peter?",
    "Dealer: Yes....peter speaking....How can I help you?",
    "Client: I have order some chiars .how much time it will take to reach my home",
    "Dealer: sir vehicle is on way to your home...",
    "Client: ok...thanks....",
    "Client: I am waiting...",
};
const char* const kStage9Lines[] = {
    "Wife:Harry Listen to me...",
    "Husband:Yes...",
    "Wife:I dont Like this house there is no garden here.....",
    "Husband:Ok...what do you want now?",
    "Wife:Please call dealer and ask him for the house that is on ground floor....",
    "Husband:ok",
};

const char* const* pageableLines(int stage) {
    switch (stage) {
    case 2: return kStage2Lines;
    case 3: return kStage3Lines;
    case 8: return kStage8Lines;
    case 9: return kStage9Lines;
    default: return nullptr;
    }
}

}  // namespace

void GameManager::Disscussion() {
    const std::vector<std::string>& lines = levelDialogues[Level].dialogueText;
    if (dialogueCounter >= static_cast<int>(lines.size())) return;
    discusion->setText(lines[dialogueCounter]);
    ++dialogueCounter;
}

void GameManager::setDialogueText() {
    const char* const* lines = pageableLines(Level);
    if (!lines) return;
    for (int i = 0; i < 6; ++i) DialogueString[i] = lines[i];
}

void GameManager::skip() {
    if (dialogueCount < static_cast<int>(DialogueString.size()) - 1) {
        ++dialogueCount;
        discusion->setText(DialogueString[dialogueCount]);
        // The timed conversation showing the same lines stops, and with it
        // everything else the director runs now, a fade included.
        stopAllSequences();
        if (Level == 2) {
            bc::GameObject* views = stageChild(1);
            const bool dealerSpeaks = dialogueCount % 2 == 1;
            show(views->child(0), !dealerSpeaks);
            show(views->child(1), dealerSpeaks);
        }
        return;
    }
    // The last line is on screen: close the conversation. The sequences go
    // on; one still waiting on its last line repeats these steps harmlessly.
    show(discusionbackground, false);
    switch (Level) {
    case 2: {
        timer_Text->setEnabled(false);
        bc::GameObject* views = stageChild(1);
        show(views->child(0), false);
        show(views->child(1), false);
        show(SkipDialogueBtn, false);
        show(stageTimeline(1), true);
        break;
    }
    case 3:
    case 11:
        show(Callbtn, true);
        ButtonActiveSound();
        show(SkipDialogueBtn, false);
        break;
    case 8:
        startSequence(VehicleCutScene());
        show(SkipDialogueBtn, false);
        engine().destroy(stageChild(1));  // the phone-call set
        break;
    default:
        break;
    }
}
