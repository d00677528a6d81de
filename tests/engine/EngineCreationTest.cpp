// Creation of the engine: the constructor's defaults, a scene that lacks what the engine needs,
// and the wiring of a complete match scene.
#include <gtest/gtest.h>

#include "engine/EngineScene.h"
#include "match/Scoreboard.h"
#include "platform/core/Debug.h"
#include "platform/render/Camera.h"

TEST(EngineDefaults, ConstructorValues) {
    GameEngine e;
    EXPECT_EQ(e.action, -10);
    EXPECT_FLOAT_EQ(e.ballSpeed, 22);
    EXPECT_FLOAT_EQ(e.bouncePhase, 270);
    EXPECT_FLOAT_EQ(e.bounceHeight, 2.15f);
    EXPECT_EQ(e.bowlerSide, "right");
    EXPECT_EQ(e.currentBowlerType, "fast");
    EXPECT_EQ(e.currentBowlerHand, "left");
    EXPECT_EQ(e.currentBatsmanHand, "right");
    EXPECT_EQ(e.spinDirection, 2);
    EXPECT_EQ(e.lastBowledBall, "lineball");
    EXPECT_FLOAT_EQ(e.getReadyDelay, 2.2f);
    EXPECT_FLOAT_EQ(e.runUpDelay, 2.5f);
    EXPECT_EQ(e.fastBowlerZoomOutPosition, (Vector3{0, 6.8f, -68}));
    EXPECT_EQ(e.spinBowlerZoomOutPosition, (Vector3{0, 6.8f, -60}));
    EXPECT_EQ(e.mainCameraZoomInPosition, (Vector3{0, 6.8f, -45}));
    EXPECT_EQ(e.digitalScreenHomeScale, (Vector3{23.3f, 12.68f, 0.2f}));
    EXPECT_TRUE(e.fieldRestriction);
    EXPECT_TRUE(e.showShadows);
    EXPECT_EQ(e.boundaryFielderIndex, -1);
    EXPECT_EQ(e.recordedPickUpIndex, -1);
    EXPECT_EQ(e.drsCalledByBattingTeam, -1);
    EXPECT_EQ(e.drsCalledByUser, -1);
    EXPECT_EQ(e.fielderCount, 9);
    EXPECT_FLOAT_EQ(e.creaseLineZ, 8.73f);
    EXPECT_FLOAT_EQ(e.boundaryRadius, 90);
    EXPECT_FLOAT_EQ(e.StartingFrame, 0.45f);
    EXPECT_FLOAT_EQ(e.EndingFrame, 0.5f);
    EXPECT_EQ(e.framesPerSecond, 25);
    EXPECT_FALSE(e.sceneReady);
    // Values the reset or the pause give later start at zero like every other field.
    const std::pair<const char*, float> zeros[] = {{"collectDistance", e.collectDistance},
                                                   {"catchSpotMargin", e.catchSpotMargin},
                                                   {"zoomToBowlerTime", e.zoomToBowlerTime},
                                                   {"pauseSavedTimeScale", e.pauseSavedTimeScale}};
    for (auto [name, value] : zeros)
        EXPECT_EQ(value, 0.0f) << name;
}

class EngineCreationTest : public RuntimeTest {};

TEST_F(EngineCreationTest, EmptySceneFailsAtOnceNamingEveryGap) {
    LogCapture log;
    GameObject* go = GameObject::Create("Engine");
    auto* e = go->AddComponent<GameEngine>();
    Frames(1);
    EXPECT_FALSE(e->sceneReady);
    EXPECT_FALSE(e->enabled());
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
    EXPECT_EQ(e->action, -10);
}

class EngineSceneCreation : public EngineSceneTest {};

TEST_F(EngineSceneCreation, CompleteSceneIsWired) {
    ASSERT_TRUE(engine->sceneReady);
    EXPECT_TRUE(engine->MissingSceneReferences().empty());
    EXPECT_EQ(engine->action, -10);
    EXPECT_EQ(engine->ballInitialPosition, engine->ballTransform->position());
    EXPECT_EQ(engine->RHBatsmanInitialPosition, At(engine->RHBatsmanInitPos));
    EXPECT_EQ(engine->runnerInitialPosition, At(engine->runner));
    EXPECT_EQ(engine->wicketKeeperInitPosLHBSpin,
              At(GameObject::Find("WicketKeeperInitPos4LHBSpin")));
    ASSERT_NE(engine->fielder10FocusObject, nullptr);
    EXPECT_EQ(engine->fielder10FocusObject->name, "Fielder10FocusGObjToCollectTheBall");
    EXPECT_NE(engine->replayCameraMovement, nullptr);
    EXPECT_EQ(engine->fielderTurnedToBall.size(), 9u);
    for (int s = 0; s < 9; ++s) {
        EXPECT_EQ(engine->fieldPresets[24][s],
                  At(GameObject::Find("FieldRestriction25_Fielder" + std::to_string(s + 1))));
        EXPECT_NE(engine->fieldersBallInHand[s], nullptr);
        EXPECT_EQ(engine->fielderChasePoints[s]->name, "FielderChasePoint" + std::to_string(s));
    }
    // Scene start: layers 11 and 8 no longer meet, the preview and umpire cameras are off.
    EXPECT_FALSE(engine->umpireCamera->enabled());
    EXPECT_FALSE(engine->previewCamera->enabled());
    EXPECT_FALSE(engine->bowlingSpotModel->enabled());
    EXPECT_FALSE(engine->batCollider->activeSelf());
}

TEST_F(EngineSceneCreation, ResumedFreeHitCarriesOnOnlyWhenResuming) {
    GameState::FreeHit = true;
    GameState::matchFormat = "oneday";
    GameState::resumeSavedMatch = false;
    Runtime::Get().Reset();
    engine = GameScene::Build({.withMatchController = false});
    Frames(1);
    EXPECT_FALSE(engine->lineFreeHit);
    EXPECT_TRUE(GameState::FreeHit);

    GameState::resumeSavedMatch = true;
    Runtime::Get().Reset();
    engine = GameScene::Build({.withMatchController = false});
    Frames(1);
    EXPECT_TRUE(engine->lineFreeHit);
    EXPECT_EQ(engine->lastBowledBall, "overstep");
    EXPECT_FALSE(GameState::FreeHit);
    EXPECT_TRUE(Scoreboard::Instance()->freeHitBadge->activeSelf());
}
