// Creation of the engine: a scene that lacks what the engine needs, and the wiring of a
// complete match scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/EngineFixture.h"
#include "match/ReplayCameraMovement.h"
#include "match/Scoreboard.h"
#include "platform/core/Debug.h"
#include "platform/render/Camera.h"

// Checks what the engine does with its scene at creation, from two starting points. The first case
// adds a bare engine component to an otherwise empty runtime and expects it to disable itself with
// a single error; the later ones take the match scene that the fixture's SetUp has already built
// and read the references the engine holds. The last case resets the runtime and builds the scene
// twice more, because the saved free hit is taken up during creation and depends on GameState
// values set beforehand.
class EngineCreationTest : public RuntimeTest {};

TEST_F(EngineCreationTest, EmptySceneFailsAtOnceNamingEveryGap) {
    LogCapture log;
    GameObject* go = GameObject::Create("Engine");
    auto* e = go->AddComponent<GameEngine>();
    Frames(1);
    EXPECT_FALSE(e->sceneReady);
    EXPECT_FALSE(e->enabled());
    // Fatal on purpose: the next line takes back() of the captured lines, which needs at least
    // one. One error in total also means that all the gaps share a single message.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    const std::string& line = log.Lines().back().text;
    for (const char* name :
         {"batsman", "fieldersParent", "ball", "mainCamera", "ResumePanel",
          "WicketKeeperInitPos4RHBFast", "FielderChasePoint8", "FieldRestriction25_Fielder9"})
        EXPECT_NE(line.find(name), std::string::npos) << name;
    // Asked for a ball anyway, it refuses instead of failing mid-ball.
    e->BowlNextBall("user", "computer");
    e->ResetGamePlay();
    e->NewInnings();
    // Still the value a complete scene has after its first frame, so none of the three calls moved
    // the engine on.
    EXPECT_EQ(e->action, -10);
}

class EngineSceneCreation : public EngineSceneTest {};

TEST_F(EngineSceneCreation, CompleteSceneIsWired) {
    // Stops the case here if creation failed, since the checks below dereference scene references.
    ASSERT_TRUE(engine->sceneReady);
    EXPECT_TRUE(engine->scene.Missing().empty());
    EXPECT_EQ(engine->action, -10);
    // Holds only while the ball has not moved since its start position was recorded.
    EXPECT_EQ(engine->scene.ballInitialPosition, engine->scene.ball->transform->position());
    EXPECT_EQ(engine->scene.RHBatsmanInitialPosition, At(engine->scene.RHBatsmanInitPos));
    EXPECT_EQ(engine->scene.runnerInitialPosition, At(engine->scene.runner));
    EXPECT_EQ(engine->scene.wicketKeeperInitPosLHBSpin,
              At(GameObject::Find("WicketKeeperInitPos4LHBSpin")));
    ASSERT_NE(engine->scene.fielder10FocusObject.get(), nullptr);
    EXPECT_EQ(engine->scene.fielder10FocusObject->name, "Fielder10FocusGObjToCollectTheBall");
    EXPECT_NE(engine->scene.replayCameraMovement.get(), nullptr);
    EXPECT_EQ(engine->field.fielderTurnedToBall.size(), 9u);
    // Slots count from 0 but the preset objects from 1: fieldPresets[24][0] is matched with
    // FieldRestriction25_Fielder1, while chase point 0 keeps its own number as FielderChasePoint0.
    for (int s = 0; s < 9; ++s) {
        EXPECT_EQ(engine->scene.fieldPresets[24][s],
                  At(GameObject::Find("FieldRestriction25_Fielder" + std::to_string(s + 1))));
        EXPECT_NE(engine->scene.fieldersBallInHand[s].get(), nullptr);
        EXPECT_EQ(engine->scene.fielderChasePoints[s]->name,
                  "FielderChasePoint" + std::to_string(s));
    }
    // Scene start: layers 11 and 8 no longer meet, the preview and umpire cameras are off.
    EXPECT_FALSE(engine->scene.umpireCamera->enabled());
    EXPECT_FALSE(engine->scene.previewCamera->enabled());
    EXPECT_FALSE(engine->scene.bowlingSpotModel->enabled());
    EXPECT_FALSE(engine->scene.batCollider->activeSelf());
}

// Each reference the builder leaves out, or that is destroyed before creation, is named by its
// field; a checked reference reads as missing once its object is gone.
TEST_F(EngineSceneCreation, MissingNamesTheFieldOfEachAbsentReference) {
    EngineScene& s = engine->scene;
    s.ball = nullptr;
    s.three = nullptr;
    s.hotspotReference[2] = nullptr;
    // Unlike the three cleared above, this reference is never reset; only its object goes away,
    // and the frame that follows comes before the list is read.
    Object::Destroy(s.stump2Collider.get());
    Frames(1);
    std::vector<std::string> missing = s.Missing();
    for (const char* name : {"ball", "three", "hotspotReference[2]", "stump2Collider"})
        EXPECT_NE(std::find(missing.begin(), missing.end(), name), missing.end()) << name;
    // With the four names found above, a count of four rules out any other field being reported.
    EXPECT_EQ(missing.size(), 4u);
}

TEST_F(EngineSceneCreation, ResumedFreeHitCarriesOnOnlyWhenResuming) {
    GameState::FreeHit = true;
    GameState::matchFormat = "oneday";
    GameState::resumeSavedMatch = false;
    Runtime::Get().Reset();
    engine = GameScene::Build({.withMatchController = false});
    Frames(1);
    EXPECT_FALSE(engine->cycle.lineFreeHit);
    EXPECT_TRUE(GameState::FreeHit);

    // FreeHit is not set again: the first build left it true, as just checked, so resumeSavedMatch
    // is the only input that differs between the two builds.
    GameState::resumeSavedMatch = true;
    Runtime::Get().Reset();
    engine = GameScene::Build({.withMatchController = false});
    Frames(1);
    EXPECT_TRUE(engine->cycle.lineFreeHit);
    EXPECT_EQ(engine->cycle.lastBowledBall, "overstep");
    // The saved flag is used up once the engine's own lineFreeHit has taken it over.
    EXPECT_FALSE(GameState::FreeHit);
    EXPECT_TRUE(Scoreboard::Instance()->FreeHit->activeSelf());
}
