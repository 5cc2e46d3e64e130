// The action buttons that the goals show (all hidden at load), the car
// panels, the short feedback displays and the furnishing editor's panel.
// The pick-up buttons are bound by the stage being loaded: in stage 5 the
// partner picks up, in stage 14 he drives the nail in; everywhere else the
// player avatar's pick-up script takes the press.
#include "content/MainSceneBuilder.h"
#include "content/UiKit.h"
#include "director/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "settings/SettingsKeys.h"

namespace bc::content {

namespace {

// Shared by the action buttons and by both car door buttons, so they lie exactly on top of one
// another (x 740 to 980, y 590 to 670). Each is created hidden; whoever shows one must hide the
// one before it, or the two overlap in the same place.
constexpr ScreenRect kActionRect{740, 590, 240, 80};  // left of the brake, clear of the HUD under the map

}  // namespace

// Needs the director, the HUD canvas and the object registered as "panels" under stage -1 to exist
// already, since all three are dereferenced unchecked. The full-screen and choice panels go under
// "panels"; the action buttons and feedback displays go straight on the HUD canvas.
void MainSceneBuilder::buildButtons() {
    GameObject& panels = *resolve(named("panels"), -1);
    buildCarPanels(panels);
    buildActionButtons(*hud_);
    buildFeedback(*hud_);
    buildEditPanel(panels);
}

// The two door buttons are parented to the HUD canvas and not to the `canvas` passed in, which
// receives just the two panels. They share the rectangle of the action buttons and belong beside
// them.
void MainSceneBuilder::buildCarPanels(GameObject& canvas) {
    Button& in = ui::panelButton(e_, "sitCarbtn", *hud_, kActionRect, "Get in", false);
    bindDirector(in, "sitInTheCar");
    d_->sitCarbtn = &in.gameObject();
    Button& out = ui::panelButton(e_, "leavCarbtn", *hud_, kActionRect, "Get out", false);
    bindDirector(out, "LeavTheCar");
    d_->leavCarbtn = &out.gameObject();

    GameObject& choice = ui::panel(e_, "selectCar", canvas, {390, 200, 500, 300}, kBoard, false);
    ui::text(e_, "selectCar title", choice, {0, 20, 500, 50}, "Which car?", 32);
    // The last argument is the car's index handed to SelectCar: 0 for the family car, 1 for the
    // new one. Keep it in step with the labels when the choices change.
    bindDirector(ui::panelButton(e_, "car 0", choice, {50, 150, 180, 90}, "Family car"), "SelectCar", 0);
    bindDirector(ui::panelButton(e_, "car 1", choice, {270, 150, 180, 90}, "New car"), "SelectCar", 1);
    d_->selectCar = &choice;

    // Content: 0 the message, 1 to 3 the offer (hidden when the coins do
    // not suffice), 4 what shows instead, 5 getting into the own car.
    GameObject& buy = ui::panel(e_, "buyCarPanel", canvas, kScreen, {0, 0, 0, 0.5f}, false);
    GameObject& content = ui::panel(e_, "buyCarPanel content", buy, {340, 140, 600, 440}, kBoard);
    // The creation order from here to "drive own car" gives the child numbers listed above, so a
    // new element belongs after the last one; inserted earlier, it would shift the numbers behind
    // it.
    ui::text(e_, "buyCarPanel message", content, {20, 20, 560, 70}, "Buy the new car for 1000 coins?", 28);
    ui::panel(e_, "offered car picture", content, {200, 100, 200, 120}, {0.8f, 0.2f, 0.2f, 1});
    ui::text(e_, "offered car price", content, {200, 230, 200, 40}, "1000 coins", 26);
    bindDirector(ui::panelButton(e_, "buy car", content, {60, 330, 220, 80}, "Buy"), "BuyOtherCar");
    // Spans y 100 to 280, over the picture (100 to 220) and the price (230 to 270), and ends above
    // the buttons at 330. Its text is its own child and so takes no number in the content panel.
    GameObject& instead = ui::panel(e_, "not enough coins", content, {60, 100, 480, 180}, {1, 0.9f, 0.8f, 1}, false);
    ui::text(e_, "not enough coins text", instead, {10, 10, 460, 160}, "Collect coins in the park and come back.", 26);
    bindDirector(ui::panelButton(e_, "drive own car", content, {320, 330, 220, 80}, "Drive own car"), "sitInTheCar");
    d_->buyCarPanel = &buy;
}

// Besides the director, this needs `man1` and `woman1` filled with the avatars of both pairs,
// because entries 0 and 1 are dereferenced while binding.
void MainSceneBuilder::buildActionButtons(GameObject& canvas) {
    struct Action {
        GameObject* GameManager::* field;
        const char* name;
        const char* label;
        const char* operation;
    };
    // Operations of the conversations and errands of the director.
    const Action actions[] = {
        {&GameManager::discubtn, "discubtn", "Talk", "TalkForHouse"},
        {&GameManager::Callbtn, "Callbtn", "Call", "callDealear"},
        {&GameManager::takeTeaCupbtn, "takeTeaCupbtn", "Take tea", "bringTeaCup"},
        {&GameManager::passTeaCupbtn, "passTeaCupbtn", "Give tea", "PassTeaCup"},
        {&GameManager::cLbtn, "cLbtn", "Pack up", "collecLagaue"},
        {&GameManager::sitInLiftbtn, "sitInLiftbtn", "Ride the lift", "sitOnTheLift"},
    };
    // The member pointer lets one loop store every button in its own director field. A further
    // button of this kind needs a row in the table and a field to hold it.
    for (const Action& a : actions) {
        Button& b = ui::panelButton(e_, a.name, canvas, kActionRect, a.label, false);
        bindDirector(b, a.operation);
        d_->*a.field = &b.gameObject();
    }

    // Read once, while the scene is built: the bindings below stay as chosen here, so another
    // stage needs the scene built again.
    const int stage = e_.settings().getInt(keys::Quest);
    // Script, operation and avatar list must switch on the same stage, as the call is looked up on
    // that avatar. Stage 5 binds OnTriggerotherObject's "PickObject" on `man1`; other stages bind
    // "PickObjects" of the script PickObject on `woman1`. "PickObject" is thus an operation in one
    // case and a script in the other.
    const char* pickScript = stage == 5 ? "OnTriggerotherObject" : "PickObject";
    const char* pickOperation = stage == 5 ? "PickObject" : "PickObjects";
    const char* animScript = stage == 14 ? "OnTriggerotherObject" : "PickObject";
    std::vector<GameObject*>& pickers = stage == 5 ? d_->man1 : d_->woman1;
    std::vector<GameObject*>& animators = stage == 14 ? d_->man1 : d_->woman1;
    GameObject* GameManager::* pickFields[] = {&GameManager::PickBtn, &GameManager::PickBtn1};
    GameObject* GameManager::* animFields[] = {&GameManager::PickAnimBtn, &GameManager::PickAnimBtn1};
    // One set of buttons per pair: p = 0 gives "PickBtn" and "PickAnimBtn", p = 1 gives "PickBtn1"
    // and "PickAnimBtn1", each bound to entry p of the chosen list.
    for (int p = 0; p < 2; ++p) {
        const std::string suffix = p == 0 ? "" : "1";
        Button& pick = ui::panelButton(e_, "PickBtn" + suffix, canvas, kActionRect, "Pick up", false);
        bindCall(pick, *pickers[p], pickScript, pickOperation);
        d_->*pickFields[p] = &pick.gameObject();
        Button& anim = ui::panelButton(e_, "PickAnimBtn" + suffix, canvas, kActionRect, "Use", false);
        // The operation has the same name on both scripts, so just the script and the avatar
        // depend on the stage.
        bindCall(anim, *animators[p], animScript, "PickAnimationObject");
        d_->*animFields[p] = &anim.gameObject();
        // The player avatar's own lift-and-carry button (stage 14's photo).
        Button& lift = ui::panelButton(e_, "Pick_Button of pair " + std::to_string(p), canvas, kActionRect, "Lift", false);
        bindCall(lift, *d_->woman1[p], "PickObject", "Pick");
        // No director field is set for this button, so it is registered among the scene's own
        // names (stage -1), where "Pick_Button of pair 0" or "Pick_Button of pair 1" resolves to
        // it.
        nameObject(-1, lift.gameObject().name(), lift.gameObject());
    }
}

void MainSceneBuilder::buildFeedback(GameObject& canvas) {
    GameObject& coins = ui::panel(e_, "coinColection", canvas, {560, 90, 160, 60}, {1, 0.8f, 0.1f, 0.9f}, false);
    ui::text(e_, "coinColection text", coins, {0, 0, 160, 60}, "+20", 32);
    d_->coinColection = &coins;
    // A second display 10 units below the first (which ends at y 150), so both can be seen at
    // once.
    GameObject& coins1 = ui::panel(e_, "coinColection1", canvas, {560, 160, 160, 60}, {1, 0.8f, 0.1f, 0.9f}, false);
    ui::text(e_, "coinColection1 text", coins1, {0, 0, 160, 60}, "+20", 32);
    d_->coinColection1 = &coins1;
    GameObject& like = ui::panel(e_, "like", canvas, {1100, 200, 100, 100}, {0.2f, 0.6f, 1, 1}, false);
    ui::text(e_, "like text", like, {0, 0, 100, 100}, "Like", 26);
    d_->like = &like;
    GameObject& card = ui::panel(e_, "findCard", canvas, {440, 200, 400, 260}, kBoard, false);
    ui::panel(e_, "bank card picture", card, {100, 30, 200, 120}, {0.1f, 0.3f, 0.7f, 1});
    ui::text(e_, "findCard text", card, {0, 170, 400, 60}, "Bank card found!", 32);
    d_->findCard = &card;
}

// The furnishing editor's panel (its script, BoarderHandle, sits on
// "HomeTasks"): child 0 the notice, three swatches, OK, and Done (hidden).
void MainSceneBuilder::buildEditPanel(GameObject& canvas) {
    GameObject& tasks = object("HomeTasks");
    // Attached before any button is bound, so that the bindings below can find the script on this
    // object.
    attachScripts(tasks, {"BoarderHandle"});
    GameObject& panel = ui::panel(e_, "editPanel", canvas, kScreen, {0, 0, 0, 0.3f}, false);
    GameObject& notice = ui::panel(e_, "editPanel notice", panel, {340, 120, 600, 120}, {1, 0.9f, 0.8f, 1}, false);
    ui::text(e_, "editPanel notice text", notice, {10, 10, 580, 100},
           "You need more than 10 coins. Use Pause \xE2\x86\x92 Home to collect coins, then play again.", 24);
    // x runs 440, 580, 720: swatches 120 wide with gaps of 20, ending at 840 and so centred on the
    // 1280 wide screen. The index c is also the argument SetTexture receives, 0 to 2.
    for (int c = 0; c < 3; ++c)
        bindCall(ui::panelButton(e_, "swatch " + std::to_string(c), panel, {440.0f + 140 * c, 560, 120, 90}, ""), tasks,
                 "BoarderHandle", "SetTexture", c);
    Button& ok = ui::panelButton(e_, "editPanel OK", panel, {1080, 580, 150, 80}, "OK");
    bindCall(ok, tasks, "BoarderHandle", "OkFinal");
    // Takes the same rectangle as OK and starts hidden, so the two are meant to be shown in turn.
    Button& done = ui::panelButton(e_, "editPanel Done", panel, {1080, 580, 150, 80}, "Done", false);
    bindCall(done, tasks, "BoarderHandle", "CloseEditPanel");
    // These four have no director field set here; the names under stage -1 are how `resolve`
    // reaches them.
    nameObject(-1, "HomeTasks", tasks);
    nameObject(-1, "editPanel", panel);
    nameObject(-1, "editPanel OK", ok.gameObject());
    nameObject(-1, "editPanel Done", done.gameObject());
}

}  // namespace bc::content
