// The director's tables: its fields by name (the driver's `field` and
// references) and its public operations by name (buttons and `call`).
#include <algorithm>
#include <iterator>
#include <string_view>

#include "director/GameManager.h"
#include "platform/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Ties the director's members to text names, in two tables. inspect hands its listed fields to a
// FieldList by kind: values through field, single references through ref, lists through refs.
// operations() builds the second table on its first call and shares it between all directors from
// then on. While it is built, guardedByStage wraps each method that is not in
// kStagelessOperations, so a call by name first asks stageKnown() of the director it was given. A
// method called directly from C++, as StartOk calls mapOn, does not pass through that wrapper.
void GameManager::inspect(bc::FieldList& in) {
    in.field("Level", Level);
    in.field("set_time", set_time);
    in.field("timeControl", timeControl);
    in.field("Success", Success);
    in.field("twoDCheck", twoDCheck);
    in.field("temp", temp);
    in.field("cutScene1", cutScene1);
    // The next room of the luggage errand: 0 to 2 pick hall, bedroom or kitchen in waitLaugae,
    // which then adds one. At 3 a press gathers the boxes and the value stays 3, while a value
    // outside 0 to 3 changes no room and only waits before the joystick returns.
    in.field("collectLaguage", collectLaguage);
    // Picks the cup the avatar carries, cups[pno + 1], so pno 1 shows cups[2]. The value must keep
    // pno + 1 inside that list.
    in.field("pno", pno);
    in.field("carNo", carNo);
    in.field("sittingInCar", sittingInCar);
    in.field("Score", Score);
    in.field("tutorialShowing", tutorialShowing);
    // The tutorial's two counters: tutorial() opens the first page only while x is 0, and
    // okTtorial() keeps its current page, 0 to 3, in y.
    in.field("x", x);
    in.field("y", y);
    // Not the same as dialogueCounter below. This one indexes DialogueString and is moved on by
    // skip(), while dialogueCounter indexes the stage's levelDialogues text, is moved on by
    // Disscussion() and is set from skipDialogue by SkipStartCutScene().
    in.field("dialogueCount", dialogueCount);
    in.field("inDialogue", inDialogue);
    in.field("sound_touch", sound_touch);
    in.field("walkSound", walkSound);
    in.field("dialogueCounter", dialogueCounter);
    in.field("loadingCanvas", loadingCanvas);
    in.ref("CutSceneSkip", CutSceneSkip);
    in.ref("parkPlants", parkPlants);
    in.ref("BedRoomnewHome", BedRoomnewHome);
    in.ref("HallnewHome", HallnewHome);
    in.ref("KitchennewHome", KitchennewHome);
    in.ref("Level9chair1", Level9chair1);
    in.ref("Level9chair2", Level9chair2);
    in.ref("MobileinHand", MobileinHand);
    in.ref("MobileinHand1", MobileinHand1);
    in.ref("sitPostion", sitPostion);
    in.ref("sitChair", sitChair);
    in.ref("Lift", Lift);
    in.ref("Lvl10WomenSitPosition", Lvl10WomenSitPosition);
    in.ref("Indoor", Indoor);
    in.ref("Lvl10WomenPosition", Lvl10WomenPosition);
    in.ref("woman", woman);
    in.ref("man", man);
    in.ref("child", child);
    in.ref("Dealer", Dealer);
    in.ref("Level3playerpos", Level3playerpos);
    in.ref("Level3otherpos", Level3otherpos);
    in.ref("Level4playerpos", Level4playerpos);
    in.ref("Level5playerpos", Level5playerpos);
    in.ref("Level5otherpos", Level5otherpos);
    in.ref("Level7playerpos", Level7playerpos);
    in.ref("Level7otherpos", Level7otherpos);
    in.ref("Lvl9carExitPosition", Lvl9carExitPosition);
    in.ref("Lvl11WomenPosition", Lvl11WomenPosition);
    in.ref("Lvl11manPosition", Lvl11manPosition);
    in.ref("carControlsCanvas", carControlsCanvas);
    in.ref("buyCarPanel", buyCarPanel);
    in.ref("selectCar", selectCar);
    in.ref("sitCarbtn", sitCarbtn);
    in.ref("leavCarbtn", leavCarbtn);
    // mainCamera and mainCam are used differently: mainCamera must carry the OrbitCamera that
    // pointOrbitCamera aims, and mainCam carries the followers that vehicalCameAngel points at the
    // car.
    in.ref("mainCamera", mainCamera);
    in.ref("mainCam", mainCam);
    in.ref("map", map);
    in.ref("TimerBar", TimerBar);
    in.ref("timer_Text", timer_Text);
    in.ref("ScoreText", ScoreText);
    in.ref("scoreBg", scoreBg);
    in.ref("pausebutton", pausebutton);
    in.ref("Infobtn", Infobtn);
    in.ref("pause", pause);
    in.ref("joystick", joystick);
    in.ref("instructionPopUp", instructionPopUp);
    in.ref("infoPopUp", infoPopUp);
    in.ref("inst_Text", inst_Text);
    in.ref("Info_Text", Info_Text);
    in.ref("toturial", toturial);
    in.ref("game_Success", game_Success);
    in.ref("rewardBtn", rewardBtn);
    in.ref("game_Success_Last", game_Success_Last);
    in.ref("game_Success_Last2", game_Success_Last2);
    in.ref("game_fail", game_fail);
    in.ref("RateusCanvas", RateusCanvas);
    in.ref("discusionbackground", discusionbackground);
    in.ref("discusion", discusion);
    in.ref("SkipDialogueBtn", SkipDialogueBtn);
    // The quick and slow fades both work on imageFade and the cutscene skip on imageFade1. This
    // lets SkipStartCutScene hide the first image at once and still fade with the second.
    in.ref("imageFade", imageFade);
    in.ref("imageFade1", imageFade1);
    in.ref("discubtn", discubtn);
    in.ref("takeTeaCupbtn", takeTeaCupbtn);
    in.ref("passTeaCupbtn", passTeaCupbtn);
    in.ref("Callbtn", Callbtn);
    in.ref("sitInLiftbtn", sitInLiftbtn);
    in.ref("cLbtn", cLbtn);
    in.ref("PickBtn", PickBtn);
    in.ref("PickBtn1", PickBtn1);
    in.ref("PickAnimBtn", PickAnimBtn);
    in.ref("PickAnimBtn1", PickAnimBtn1);
    in.ref("coinColection", coinColection);
    in.ref("coinColection1", coinColection1);
    in.ref("like", like);
    in.ref("findCard", findCard);
    in.ref("sManager", sManager);
    in.ref("btnSound", btnSound);
    // StartInstruction indexes FirstCheckPoint and CutSceneObj with Level itself, so their entries
    // must stand in stage order, with stage 0 first.
    in.refs("FirstCheckPoint", FirstCheckPoint);
    in.refs("levels", levels);
    in.refs("CutSceneObj", CutSceneObj);
    in.refs("CutScenePlayer", CutScenePlayer);
    // StartOk shows entry 11 in stage 1 and entry 13 in stage 7, so the list needs at least 14
    // entries and its order matters.
    in.refs("level2Obj", level2Obj);
    in.refs("Houses", Houses);
    in.refs("BedRoom", BedRoom);
    in.refs("Hall", Hall);
    in.refs("Kitchen", Kitchen);
    // Entries 0 to 2 are the boxes of hall, bedroom and kitchen, in the order handleRoom counts
    // rooms. Entry 3 replaces entry 0 on screen once the boxes are gathered.
    in.refs("Box", Box);
    in.refs("NewHomeBox", NewHomeBox);
    in.refs("phone", phone);
    // The tea errand reads this list by position: entry 0 is hidden when the cup is taken, entry
    // pno + 1 is the carried one, and entry 3 appears at the hand-over.
    in.refs("cups", cups);
    in.refs("OtherPlayerPositions", OtherPlayerPositions);
    // Entry 0 holds the arrival places of the lift ride: its child 0 is for the partner and child
    // 1 for the player avatar. liftReady and houseReady refuse to go on without it.
    in.refs("otherPLayers", otherPLayers);
    in.refs("woman1", woman1);
    in.refs("man1", man1);
    in.refs("LevelPositions", LevelPositions);
    in.refs("player2Positions", player2Positions);
    in.refs("ChildPosition", ChildPosition);
    in.refs("DealerPositions", DealerPositions);
    in.refs("VehicalPositions", VehicalPositions);
    in.refs("Vehical", Vehical);
    in.refs("lvl4TalkCams", lvl4TalkCams);
    in.refs("lvl10DealCams", lvl10DealCams);
    in.sprites("rewardImg", rewardImg);
    // TimeLines holds a reference list of its own, so a callback registers that inner list. The
    // outer and the inner level carry the same name, "timeLine".
    in.nested("timeLine", timeLine, [](bc::FieldList& inner, TimeLines& t) { inner.refs("timeLine", t.timeLine); });
}

namespace {

// What the player can still do in a game scene whose stored stage is no
// stage: switch the HUD, pause, and leave. These touch no per-stage list.
constexpr std::string_view kStagelessOperations[] = {
    "GUIOF", "GUION", "mapOn", "mapOff", "ControllsOff", "ControllsOn", "JoySticOn", "JoySticOff",
    "Play_ButtonClickSound", "OnClick", "ReStart", "Home", "InApp", "PauseMenue", "Resume", "RateUs", "HideRateus",
};

// Every other operation reads the lists by stage: outside 0 to 14 it says so
// and does nothing, whoever calls it (a button, a timeline, the driver).
bc::OperationTable guardedByStage(bc::OperationTable table) {
    // The table came in by value and is changed in place through the reference, so names and order
    // stay as operations() lists them.
    for (bc::Operation& op : table) {
        // Whole names are compared, so "mapOn" keeps its plain callable while "skip" gets the
        // wrapper. An operation renamed in the table but not in kStagelessOperations would become
        // guarded.
        if (std::find(std::begin(kStagelessOperations), std::end(kStagelessOperations), op.name) !=
            std::end(kStagelessOperations))
            continue;
        // The original callable is moved into the wrapper before the wrapper takes its place in
        // op.invoke, so inner is the method and not the wrapper itself. The name is copied because
        // the wrapper outlives this loop and still needs it for the log.
        op.invoke = [name = op.name, inner = std::move(op.invoke)](bc::Component& c, int argument) {
            // The cast is unchecked: whoever invokes an entry must pass a component that really is
            // a GameManager.
            auto& director = static_cast<GameManager&>(c);
            // The stage is tested at each call and not while wrapping, because the table is built
            // once but serves every director, whatever its Level is by then. The argument goes on
            // to the method unchanged.
            if (director.stageKnown()) return inner(c, argument);
            // With Level 15, a call of "skip" logs "GameManager.skip: stage 15 is no stage (0 to
            // 14); nothing done" and returns without touching the director.
            director.engine().log().warning("GameManager." + name + ": stage " + std::to_string(director.Level) +
                                            " is no stage (0 to 14); nothing done");
        };
    }
    return table;
}

}  // namespace

const bc::OperationTable& GameManager::operations() const {
    // The static is initialised on the first call only, so the wrapping happens once. Methods that
    // start a sequence stand beside the sequences themselves, such as StartFunction and
    // StartInstruction, each under its own name. RumMe is overloaded, and the cast selects the
    // version that takes an int.
    static const auto table = guardedByStage(bc::makeOperations<GameManager>({
        {"Levels_Positions", &GameManager::Levels_Positions},
        {"playerSet", &GameManager::playerSet},
        {"ActiveCar", &GameManager::ActiveCar},
        {"StartFunction", &GameManager::StartFunction},
        {"StartInstruction", &GameManager::StartInstruction},
        {"Set_infoText", &GameManager::Set_infoText},
        {"StartOk", &GameManager::StartOk},
        {"InfoFunction", &GameManager::InfoFunction},
        {"infoOk", &GameManager::infoOk},
        {"tutorial", &GameManager::tutorial},
        {"okTtorial", &GameManager::okTtorial},
        {"nottoturial", &GameManager::nottoturial},
        {"GUIOF", &GameManager::GUIOF},
        {"GUION", &GameManager::GUION},
        {"mapOn", &GameManager::mapOn},
        {"mapOff", &GameManager::mapOff},
        {"ControllsOff", &GameManager::ControllsOff},
        {"ControllsOn", &GameManager::ControllsOn},
        {"JoySticOn", &GameManager::JoySticOn},
        {"JoySticOff", &GameManager::JoySticOff},
        {"FCameOnOf", &GameManager::FCameOnOf},
        {"RumMe", static_cast<void (GameManager::*)(int)>(&GameManager::RumMe)},  // 0 or 1
        {"Running", &GameManager::Running},
        {"WalkingSound", &GameManager::WalkingSound},
        {"ButtonActiveSound", &GameManager::ButtonActiveSound},
        {"Play_ButtonClickSound", &GameManager::Play_ButtonClickSound},
        {"OnClick", &GameManager::OnClick},
        {"playerCameAngel", &GameManager::playerCameAngel},
        {"DealerCameAngel", &GameManager::DealerCameAngel},
        {"vehicalCameAngel", &GameManager::vehicalCameAngel},
        {"sitInTheCar", &GameManager::sitInTheCar},
        {"SelectCar", &GameManager::SelectCar},
        {"BuyOtherCar", &GameManager::BuyOtherCar},
        {"CarPurchaseWait", &GameManager::CarPurchaseWait},
        {"wait", &GameManager::wait},
        {"LeavTheCar", &GameManager::LeavTheCar},
        {"wait1", &GameManager::wait1},
        {"lvl9carexit", &GameManager::lvl9carexit},
        {"vehicleCameraOnOff", &GameManager::vehicleCameraOnOff},
        {"LevelSuccess", &GameManager::LevelSuccess},
        {"LevelComplete", &GameManager::LevelComplete},
        {"SuccessWait", &GameManager::SuccessWait},
        {"waitPopup", &GameManager::waitPopup},
        {"nextLevel", &GameManager::nextLevel},
        {"ReStart", &GameManager::ReStart},
        {"Home", &GameManager::Home},
        {"HomeSuccess", &GameManager::HomeSuccess},
        {"InApp", &GameManager::InApp},
        {"PauseMenue", &GameManager::PauseMenue},
        {"Resume", &GameManager::Resume},
        {"waitPopup1", &GameManager::waitPopup1},
        {"PausePopup", &GameManager::PausePopup},
        {"WatchVideo", &GameManager::WatchVideo},
        {"RateUs", &GameManager::RateUs},
        {"HideRateus", &GameManager::HideRateus},
        {"Disscussion", &GameManager::Disscussion},
        {"setDialogueText", &GameManager::setDialogueText},
        {"skip", &GameManager::skip},
        {"ImageFade", &GameManager::ImageFade},
        {"CutSceneStarted", &GameManager::CutSceneStarted},
        {"ImageUnFade", &GameManager::ImageUnFade},
        {"StartFader", &GameManager::StartFader},
        {"StartCFader", &GameManager::StartCFader},
        {"SkipStartCutScene", &GameManager::SkipStartCutScene},
        {"SkipFader", &GameManager::SkipFader},
        {"LevelOneCutScene", &GameManager::LevelOneCutScene},
        {"CutSccen0", &GameManager::CutSccen0},
        {"waitCutSceen", &GameManager::waitCutSceen},
        {"cutSceenWait", &GameManager::cutSceenWait},
        {"VehicleCutScene", &GameManager::VehicleCutScene},
        {"dealerTalk", &GameManager::dealerTalk},
        {"TalkToDealer", &GameManager::TalkToDealer},
        {"camOnOf", &GameManager::camOnOf},
        {"TalkForHouse", &GameManager::TalkForHouse},
        {"Discuss", &GameManager::Discuss},
        {"SuperMarketChat", &GameManager::SuperMarketChat},
        {"TalkForHouse2", &GameManager::TalkForHouse2},
        {"Discuss2", &GameManager::Discuss2},
        {"TalkForHouse3", &GameManager::TalkForHouse3},
        {"Discuss3", &GameManager::Discuss3},
        {"bringTeaCup", &GameManager::bringTeaCup},
        {"aftertakingCup", &GameManager::aftertakingCup},
        {"PassTeaCup", &GameManager::PassTeaCup},
        {"TeacupPass", &GameManager::TeacupPass},
        {"sitOnTheLift", &GameManager::sitOnTheLift},
        {"waitSitLift", &GameManager::waitSitLift},
        {"collecLagaue", &GameManager::collecLagaue},
        {"waitLaugae", &GameManager::waitLaugae},
        {"playerAtHouse", &GameManager::playerAtHouse},
        {"callDealear", &GameManager::callDealear},
        {"callForHouse", &GameManager::callForHouse},
        {"callForFurniture", &GameManager::callForFurniture},
    }));
    // The reference stays valid after the call because the table is static, so callers need no
    // copy of their own.
    return table;
}
