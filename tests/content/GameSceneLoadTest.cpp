// The game scene as a whole: every stage loads, plays its opening (lines
// through the dialogue panel at their times) and hands over to the
// instruction panel; ten minutes of game time on each stage write no error
// line; the first start of stage 0 goes through the tutorial pages; and
// "Loading" brings the game scene in.
#include "GameSceneFixture.h"

#include <ostream>

#include "director/DirectorSceneCheck.h"
#include "platform/ui/Text.h"

namespace content_test {
namespace {

bool shown(const bc::GameObject* o) { return o && o->activeInHierarchy(); }

struct Opening {
    int stage;
    double firstLine, secondLine;  // 0: no opening lines
    double instruction;            // when the instruction panel opens
};

// Openings of 10 s (lines at 1 and 4.5 s) and of 12 s (lines at 1 and 5 s);
// stage 0's opening is followed by the 5-second look at the ball; stages 11
// to 14 open with the instruction at once.
const Opening kOpenings[] = {
    {0, 1.0, 5.0, 17.0},  {1, 1.0, 4.5, 10.0},  {2, 1.0, 5.0, 12.0}, {3, 1.0, 5.0, 12.0}, {4, 1.0, 4.5, 10.0},
    {5, 1.0, 4.5, 10.0},  {6, 1.0, 4.5, 10.0},  {7, 1.0, 4.5, 10.0}, {8, 1.0, 4.5, 10.0}, {9, 1.0, 4.5, 10.0},
    {10, 1.0, 5.0, 12.0}, {11, 0, 0, 0},        {12, 0, 0, 0},       {13, 0, 0, 0},       {14, 0, 0, 0},
};

void PrintTo(const Opening& o, std::ostream* out) { *out << "stage " << o.stage; }

class Openings : public GameSceneTest, public ::testing::WithParamInterface<Opening> {};

TEST_P(Openings, OpeningShowsItsLinesThenHandsOverToTheInstruction) {
    const Opening o = GetParam();
    tutorialSeen();
    ASSERT_TRUE(loadStage(o.stage)) << lastLog();
    const double start = engine.time().time - 1.0 / 60;
    const auto& lines = gm().levelDialogues[o.stage].dialogueText;
    ASSERT_EQ(gm().skipDialogue[o.stage], static_cast<int>(lines.size()));
    if (o.firstLine > 0) {
        ASSERT_EQ(lines.size(), 2u);
        runSeconds(o.firstLine + 0.05 - (engine.time().time - start));
        EXPECT_TRUE(shown(gm().discusionbackground));
        EXPECT_EQ(gm().discusion->text(), lines[0]);
        runSeconds(o.secondLine - o.firstLine);
        EXPECT_EQ(gm().discusion->text(), lines[1]);
        runSeconds(o.instruction - o.secondLine - 0.3);
        EXPECT_FALSE(shown(gm().instructionPopUp)) << "opened before the opening's end";
        EXPECT_FALSE(shown(gm().discusionbackground));
        EXPECT_FALSE(shown(gm().CutSceneSkip)) << "the skip goes 2 s before the end";
    }
    ASSERT_TRUE(runUntil([&] { return shown(gm().instructionPopUp); }, 1.0)) << "stage " << o.stage;
    EXPECT_NEAR(engine.time().time - start, o.instruction, 0.1);
    EXPECT_FALSE(shown(gm().stageTimeline(0)));
    EXPECT_FALSE(shown(gm().CutSceneObj[o.stage]));
    // Shown, though in stages 2 and 9 its list or the goal itself appears later.
    EXPECT_TRUE(gm().FirstCheckPoint[o.stage]->activeSelf());
    EXPECT_EQ(errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EveryStage, Openings, ::testing::ValuesIn(kOpenings),
                         [](const auto& info) { return "stage" + std::to_string(info.param.stage); });

class TenMinutes : public GameSceneTest, public ::testing::WithParamInterface<int> {};

// Nobody plays: the instruction's OK is pressed, the stage runs until its
// timer fails it, and the failure panel's restart goes round again through
// "Loading", until ten minutes of game time have passed.
TEST_P(TenMinutes, TenMinutesOfGameTimeWriteNoErrorLine) {
    const int stage = GetParam();
    tutorialSeen();
    ASSERT_TRUE(loadStage(stage)) << lastLog();
    const double start = engine.time().time;
    int restarts = 0;
    for (int frames = 0; engine.time().time - start < 600; ++frames) {
        ASSERT_LT(frames, 40000) << "game time stands still";
        if (engine.scenes().currentScene() == "MainScene" && GameManager::instance) {
            if (shown(gm().instructionPopUp)) {
                ASSERT_TRUE(press("instruction OK"));
            }
            if (shown(gm().game_fail) && engine.timeScale() == 0) {
                ASSERT_TRUE(press("fail restart"));
                ++restarts;
            }
        }
        engine.step();
    }
    EXPECT_EQ(errors(), std::vector<std::string>{});
    EXPECT_GE(restarts, 1) << "every stage's timer is shorter than ten minutes";
    EXPECT_EQ(gm().Level, stage);
}

INSTANTIATE_TEST_SUITE_P(EveryStage, TenMinutes, ::testing::Range(0, kDirectorStageCount),
                         [](const auto& info) { return "stage" + std::to_string(info.param); });

TEST_F(GameSceneTest, FirstStartOfStageZeroGoesThroughTheTutorialPagesToTheInstruction) {
    ASSERT_TRUE(loadStage(0)) << lastLog();
    EXPECT_TRUE(shown(object("tutorial page 0")));
    EXPECT_TRUE(shown(object("tutorial camera")));
    EXPECT_FALSE(shown(gm().CutSceneSkip));
    ASSERT_TRUE(press("tutorial next 0"));
    ASSERT_TRUE(press("tutorial next 1"));
    EXPECT_TRUE(shown(object("tutorial page 2")));
    ASSERT_TRUE(press("tutorial next 2"));
    EXPECT_FALSE(shown(object("tutorial pages")));
    EXPECT_FALSE(shown(object("tutorial camera")));
    ASSERT_TRUE(press("CutSceneSkip"));
    EXPECT_EQ(GameManager::dialogueCounter, 2);
    ASSERT_TRUE(runUntil([&] { return shown(gm().instructionPopUp); }, 2.0));
    EXPECT_TRUE(shown(gm().child));
    EXPECT_TRUE(shown(gm().FirstCheckPoint[0]));
    EXPECT_EQ(errors(), std::vector<std::string>{});
}

TEST_F(GameSceneTest, LoadingBringsInTheGameSceneForTheStoredStage) {
    engine.settings().setInt("Quest", 6);
    ASSERT_TRUE(engine.loadSceneNow("Loading")) << lastLog();
    ASSERT_TRUE(runUntil([&] { return engine.scenes().currentScene() == "MainScene"; }, 5.0));
    engine.step();
    ASSERT_NE(GameManager::instance, nullptr);
    EXPECT_EQ(gm().Level, 6);
    EXPECT_TRUE(shown(gm().stageRoot()));
    EXPECT_EQ(errors(), std::vector<std::string>{});
}

TEST_F(GameSceneTest, RestartGoesBackThroughLoadingToTheSameStage) {
    tutorialSeen();
    ASSERT_TRUE(loadStage(4)) << lastLog();
    ASSERT_TRUE(runUntil([&] { return shown(gm().instructionPopUp); }, 12));
    ASSERT_TRUE(press("instruction OK"));
    ASSERT_TRUE(press("pausebutton"));
    ASSERT_TRUE(press("pause restart"));
    ASSERT_TRUE(runUntil([&] { return engine.scenes().currentScene() == "Loading"; }, 1.0));
    ASSERT_TRUE(runUntil([&] { return engine.scenes().currentScene() == "MainScene"; }, 5.0));
    engine.step();
    EXPECT_EQ(gm().Level, 4);
    EXPECT_EQ(errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace content_test
