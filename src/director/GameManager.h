#pragma once
// The director of the game scene "MainScene". One load of the scene is one
// attempt at one quest stage (0 to 14, from the key "Quest"): the start-up
// sets up the stage, the frame update runs the stage timer and turns the
// success flag into the outcome, and the scene's buttons and the other
// scripts call the public operations below. The fields are the scene's
// references and the stage's state; the scene builder fills them and
// checkDirectorScene() (DirectorSceneCheck.h) verifies them once, so the
// operations do not null-check what the scene must provide.
//
// The operations are split over files by role:
//   GameManagerStartup.cpp  creation, start-up, stage set-up, timer, placing
//   GameManagerHud.cpp      instructions, info, tutorial, HUD, cameras, sounds
//   GameManagerCar.cpp      getting in and out of the car, the car purchase
//   GameManagerOutcome.cpp  success, failure, outcome buttons, pause, rate-us
//   GameManagerDialogue.cpp   the dialogue panel and its paging
//   GameManagerFades.cpp      the screen fades and the cutscene skip
//   GameManagerCutScenes.cpp  the scripted cutscenes
//   GameManagerConversations.cpp  the dealer and house conversations
//   GameManagerErrands.cpp    the tea, lift and luggage errands
//   GameManagerCalls.cpp      the phone calls to the dealer
#include <string>
#include <vector>

#include "director/ScriptLinks.h"
#include "platform/Avatar.h"
#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/Math.h"
#include "platform/Sequence.h"
#include "platform/ui/Sprite.h"

namespace bc {
class Animator;
class AudioSource;
class Canvas;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace bc

class GameManager : public bc::Behaviour {
public:
    // The lines of one stage's cutscenes, speaker prefix included.
    struct dialogues {
        std::vector<std::string> dialogueText;
    };
    // The timelines of one stage: showing element k plays timeline k.
    struct TimeLines {
        std::vector<bc::GameObject*> timeLine;
    };
    // The selectable colours of one car model, by colour number.
    struct Car {
        std::vector<bc::Color> Color;
    };

    GameManager();
    ~GameManager() override;

    BC_COMPONENT(GameManager, bc::Behaviour)
    void inspect(bc::FieldList& in) override;
    const bc::OperationTable& operations() const override;

    // Class-wide values; they outlive a reload of the scene (tests reset them).
    static GameManager* instance;   // the director created last
    static int dialogueCounter;     // next cutscene line of levelDialogues[Level]
    static bool loadingCanvas;      // set by the final home button, read by the menu's intro

    // The classes of the avatars' scripts it switches (filled by the scene builder).
    FamilyScripts familyScripts;

    // --- Stage and outcome state ---
    int Level = 0;
    float set_time = 0;
    bool timeControl = false;
    bool Success = false;
    bool twoDCheck = false;
    int temp = 0;                              // 1: restart hides the success panel, 2: the failure panel
    std::vector<std::string> unLockInap;       // reward key by stage 0..9, filled at construction
    std::vector<bc::Sprite> rewardImg;
    std::vector<bc::GameObject*> FirstCheckPoint;

    // --- Stage content ---
    std::vector<bc::GameObject*> levels;
    std::vector<TimeLines> timeLine;
    std::vector<bc::GameObject*> CutSceneObj;
    std::vector<bc::GameObject*> CutScenePlayer;
    std::vector<bc::Avatar> CutSceneActor;
    bc::GameObject* CutSceneSkip = nullptr;
    std::vector<dialogues> levelDialogues;
    std::vector<int> skipDialogue;
    std::vector<bc::GameObject*> level2Obj;
    bc::GameObject* parkPlants = nullptr;
    std::vector<bc::GameObject*> Houses;
    std::vector<bc::GameObject*> BedRoom;
    std::vector<bc::GameObject*> Hall;
    std::vector<bc::GameObject*> Kitchen;
    std::vector<bc::GameObject*> Box;
    bc::GameObject* BedRoomnewHome = nullptr;
    bc::GameObject* HallnewHome = nullptr;
    bc::GameObject* KitchennewHome = nullptr;
    std::vector<bc::GameObject*> NewHomeBox;
    bc::GameObject* Level9chair1 = nullptr;
    bc::GameObject* Level9chair2 = nullptr;
    bc::GameObject* MobileinHand = nullptr;
    bc::GameObject* MobileinHand1 = nullptr;
    std::vector<bc::GameObject*> phone;
    std::vector<bc::GameObject*> cups;
    bc::GameObject* sitPostion = nullptr;
    bc::GameObject* sitChair = nullptr;
    bc::GameObject* Lift = nullptr;
    bc::GameObject* Lvl10WomenSitPosition = nullptr;
    bc::GameObject* Indoor = nullptr;
    bc::GameObject* Lvl10WomenPosition = nullptr;
    std::vector<bc::GameObject*> OtherPlayerPositions;
    std::vector<bc::GameObject*> otherPLayers;
    int cutScene1 = 0;
    int collectLaguage = 0;

    // --- Family, dealer and positions ---
    std::vector<bc::GameObject*> woman1;   // the player avatar of pair 0 and pair 1
    std::vector<bc::GameObject*> man1;     // the partner of pair 0 and pair 1
    int pno = 0;
    bc::GameObject* woman = nullptr;
    bc::GameObject* man = nullptr;
    bc::GameObject* child = nullptr;
    bc::GameObject* Dealer = nullptr;
    std::vector<bc::GameObject*> LevelPositions;
    std::vector<bc::GameObject*> player2Positions;
    std::vector<bc::GameObject*> ChildPosition;
    std::vector<bc::GameObject*> DealerPositions;
    std::vector<bc::GameObject*> VehicalPositions;
    bc::GameObject* Level3playerpos = nullptr;
    bc::GameObject* Level3otherpos = nullptr;
    bc::GameObject* Level4playerpos = nullptr;
    bc::GameObject* Level5playerpos = nullptr;
    bc::GameObject* Level5otherpos = nullptr;
    bc::GameObject* Level7playerpos = nullptr;
    bc::GameObject* Level7otherpos = nullptr;
    bc::GameObject* Lvl9carExitPosition = nullptr;
    bc::GameObject* Lvl11WomenPosition = nullptr;
    bc::GameObject* Lvl11manPosition = nullptr;

    // --- Car ---
    std::vector<bc::GameObject*> Vehical;
    int carNo = 0;
    std::vector<Car> carColors;
    std::vector<bc::MaterialRef> carMaterials;
    bc::Canvas* carControlsCanvas = nullptr;
    bool sittingInCar = false;
    bc::GameObject* buyCarPanel = nullptr;
    bc::GameObject* selectCar = nullptr;
    bc::GameObject* sitCarbtn = nullptr;
    bc::GameObject* leavCarbtn = nullptr;

    // --- Cameras and minimap ---
    bc::GameObject* mainCamera = nullptr;  // carries the orbit camera
    bc::GameObject* mainCam = nullptr;     // carries the driving camera
    bc::GameObject* map = nullptr;         // carries the minimap
    std::vector<bc::GameObject*> lvl4TalkCams;
    std::vector<bc::GameObject*> lvl10DealCams;

    // --- Panels, texts and buttons ---
    bc::GameObject* TimerBar = nullptr;
    bc::Text* timer_Text = nullptr;
    int Score = 0;
    bc::Text* ScoreText = nullptr;
    bc::GameObject* scoreBg = nullptr;
    bc::GameObject* pausebutton = nullptr;
    bc::GameObject* Infobtn = nullptr;
    bc::GameObject* pause = nullptr;
    bc::GameObject* joystick = nullptr;
    bc::GameObject* instructionPopUp = nullptr;
    bc::GameObject* infoPopUp = nullptr;
    bc::Text* inst_Text = nullptr;
    bc::Text* Info_Text = nullptr;
    bc::GameObject* toturial = nullptr;
    bool tutorialShowing = false;
    int x = 0;
    int y = 0;
    bc::GameObject* game_Success = nullptr;
    bc::GameObject* rewardBtn = nullptr;
    bc::GameObject* game_Success_Last = nullptr;
    bc::GameObject* game_Success_Last2 = nullptr;  // the second chapter's final panel, after stage 14
    bc::GameObject* game_fail = nullptr;
    bc::GameObject* RateusCanvas = nullptr;
    bc::GameObject* discusionbackground = nullptr;
    bc::Text* discusion = nullptr;
    bc::GameObject* SkipDialogueBtn = nullptr;
    std::vector<std::string> DialogueString = std::vector<std::string>(6);
    int dialogueCount = 0;
    bool inDialogue = false;
    bc::Image* imageFade = nullptr;   // its object also carries the fade's canvas group
    bc::Image* imageFade1 = nullptr;
    bc::GameObject* discubtn = nullptr;
    bc::GameObject* takeTeaCupbtn = nullptr;
    bc::GameObject* passTeaCupbtn = nullptr;
    bc::GameObject* Callbtn = nullptr;
    bc::GameObject* sitInLiftbtn = nullptr;
    bc::GameObject* cLbtn = nullptr;
    bc::GameObject* PickBtn = nullptr;
    bc::GameObject* PickBtn1 = nullptr;
    bc::GameObject* PickAnimBtn = nullptr;
    bc::GameObject* PickAnimBtn1 = nullptr;
    bc::GameObject* coinColection = nullptr;
    bc::GameObject* coinColection1 = nullptr;
    bc::GameObject* like = nullptr;
    bc::GameObject* findCard = nullptr;

    // --- Sound ---
    bc::AudioSource* sManager = nullptr;
    bc::GameObject* btnSound = nullptr;        // carries an audio source
    std::vector<std::string> AClip;            // 0: a new action button, 1: its click
    std::string sound_touch;
    std::string walkSound;

    // --- State, creation, start-up and timer ---
    void Levels_Positions();
    void playerSet();
    void ActiveCar();
    int GetLevel() const { return Level + 1; }
    void start() override;
    void update() override;

    // --- HUD, instructions and tutorial ---
    void StartFunction();
    bc::Sequence StartInstruction();
    void Set_infoText();
    void StartOk();
    void InfoFunction();
    void infoOk();
    void tutorial();
    void okTtorial();
    void nottoturial();
    void GUIOF();
    void GUION();
    void mapOn();
    void mapOff();
    void ControllsOff();
    void ControllsOn();
    void JoySticOn();
    void JoySticOff();
    bc::Sequence FCameOnOf();
    void RumMe(bool runMe);
    void RumMe(int runMe) { RumMe(runMe != 0); }  // the button binding's form
    void Running();
    void WalkingSound();
    void ButtonActiveSound();
    void Play_ButtonClickSound();
    void OnClick();
    void playerCameAngel();
    void DealerCameAngel();
    void vehicalCameAngel();

    // --- Car use ---
    void sitInTheCar();
    void SelectCar(int car);
    void BuyOtherCar();
    bc::Sequence CarPurchaseWait();
    bc::Sequence wait();   // inside the director, timed waits are written bc::wait(s)
    void LeavTheCar();
    bc::Sequence wait1();
    bc::Sequence lvl9carexit();
    bc::Sequence vehicleCameraOnOff();

    // --- Outcome, pause and rate-us ---
    void LevelSuccess();
    void LevelComplete();
    bc::Sequence SuccessWait();
    bc::Sequence waitPopup();
    void nextLevel();
    void ReStart();
    void Home();
    void HomeSuccess();
    void InApp();
    void PauseMenue();
    void Resume();
    bc::Sequence waitPopup1();
    void PausePopup();
    void WatchVideo();
    void RateUs();
    void HideRateus();

    // --- Dialogue ---
    void Disscussion();
    void setDialogueText();
    void skip();

    // --- Fades and cutscenes ---
    void ImageFade();
    bc::Sequence CutSceneStarted();
    bc::Sequence ImageUnFade();
    void StartFader();
    bc::Sequence StartCFader();
    void SkipStartCutScene();
    bc::Sequence SkipFader();
    void LevelOneCutScene();
    void CutSccen0();
    bc::Sequence waitCutSceen();
    bc::Sequence cutSceenWait();
    bc::Sequence VehicleCutScene();

    // --- Conversations ---
    void dealerTalk();
    bc::Sequence TalkToDealer();
    bc::Sequence camOnOf();
    void TalkForHouse();
    bc::Sequence Discuss();
    bc::Sequence SuperMarketChat();
    void TalkForHouse2();
    bc::Sequence Discuss2();
    void TalkForHouse3();
    bc::Sequence Discuss3();

    // --- Household errands ---
    void bringTeaCup();
    bc::Sequence aftertakingCup();
    void PassTeaCup();
    bc::Sequence TeacupPass();
    void sitOnTheLift();
    bc::Sequence waitSitLift();
    void collecLagaue();
    bc::Sequence waitLaugae();
    void playerAtHouse();

    // --- Phone calls to the dealer ---
    void callDealear();
    bc::Sequence callForHouse();
    bc::Sequence callForFurniture();

    // --- The shared terms, for the director and the scripts around it ---
    bc::GameObject* playerAvatar() const;     // woman1[pno]
    bc::GameObject* partner() const;          // man1[pno]
    bc::GameObject* car() const;              // Vehical[carNo]
    // Whether `Level` is one of the stages 0 to 14. A stored "Quest" outside
    // them (an edited or damaged store) loads the scene with no stage set
    // up; the stage operations then do nothing but say so in the log.
    bool stageKnown() const;
    bc::GameObject* stageRoot() const;        // levels[Level]
    bc::GameObject* stageChild(int index) const;          // child `index` of the stage root
    bc::GameObject* stageChild(int index, int sub) const; // its child `sub`, or null
    bc::GameObject* stageTimeline(int k) const;           // timeLine[Level].timeLine[k], or null
    bool carControllerEnabled() const;        // the car's controller is on (while driving)
    void setTimeScale(float scale);
    // The remaining time as the timer shows it: 185.3 s is "03:05".
    static std::string timerText(float seconds);

protected:
    void awake() override;
    void onDestroy() override;

private:
    // What a stage operation needs of the stage, checked before it acts: false,
    // with a warning naming `operation`, in a stage that lacks it.
    bool meetingReady(const char* operation) const;  // the first meeting with the dealer
    bool remarkReady(const char* operation) const;   // a remark on a house passed
    bool liftReady(const char* operation) const;     // the ride in the lift
    bool houseReady(const char* operation) const;    // the dealer waiting at the house

    static constexpr std::size_t kPuzzlePrompts = 11;  // level2Obj: stage 1's hint and icon tray
    static constexpr std::size_t kTapHint = 13;        // level2Obj: the tap hint of the touch tasks
    void hideTaskPrompts();

    void setUpStage();
    void setUpStage0();
    void setUpStage1To3();
    void setUpStage4To9();
    void setUpStage10To14();
    void openTimeline0();
    void freezeDealer();
    void partnerFollows();
    void dressCutsceneFigure();
    void seatAndWake();
    void dealerPhones();
    void showNewHome(bool shown);
    void house0InPlace();
    void hideOldHomeRooms();
    void updateTimer();
    // The timer's text, formatted again only when the shown second changes.
    const std::string& shownTimerText(float seconds);
    std::string shownTimer_;
    int shownTotal_ = 0;  // the whole seconds shownTimer_ is for, once it holds a text
    void setMinimapImages(bool on);
    void pointOrbitCamera(bc::Transform* target);
    void trackOnMinimap(bc::Transform* target);
    void setOrbitCameraEnabled(bool on);
    void showCarChild5(bool shown);
    void getIntoCar(bool stage3Stops);
    void recordProgress();
    bool playsSecondChapter() const;
    bool leavingRecordsProgress() const;
    bool finalHomeRecordsProgress() const;
    void logStageEvent(const char* prefix) const;
    void logStageLine(const char* prefix, int lastStage) const;
    void setFadeAlpha(bc::Image* image, float alpha);
    float fadeAlpha(bc::Image* image) const;
    bc::Sequence fadeIn(bc::Image* image, float speed);
    bc::Sequence fadeOut(bc::Image* image, float speed);
    void showFadeImage(bc::Image* image, bool shown);
    bc::Animator* animatorOf(bc::GameObject* object) const;
};
