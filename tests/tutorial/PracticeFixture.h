// Fixture of the practice tests: a clean runtime, prefs folder and game state, and the practice
// scene loaded by name (the bowler's run-up events go to the practice engine only in a scene
// named "Tutorial"), on its first frame.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "scenes/PracticeScene.h"
#include "state/GameState.h"
#include "support/RuntimeTest.h"
#include "support/TempDataDir.h"
#include "tutorial/PracticeBall.h"
#include "tutorial/PracticeDelivery.h"
#include "tutorial/PracticeLine.h"
#include "tutorial/PracticeShot.h"
#include "tutorial/TutorialManager.h"

class PracticeTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        data = std::make_unique<TempDataDir>();
        GameState::Reset();
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        GameState::Reset();
        Time::timeScale = 1.0f;
        data.reset();
    }

    // The practice scene, with `beforeStart` run on the engine between its creation and its
    // first frame (the scene's own set-up of the bowler, say).
    TutorialManager* LoadPractice(std::function<void(TutorialManager&)> beforeStart = {}) {
        SceneManager::ClearBuildList();
        SceneManager::AddToBuild(PracticeScene::sceneName, [beforeStart] {
            TutorialManager* e = PracticeScene::Build();
            if (beforeStart) beforeStart(*e);
        });
        SceneManager::LoadScene(PracticeScene::sceneName);
        Frames(1);
        engine = TutorialManager::Instance();
        return engine;
    }
    static bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i)
            Frames(1);
        return done();
    }
    // Runs the delivery up to the frame the ball is released.
    bool RunToRelease() {
        return RunUntil([this] { return engine->action == PracticeAction::ballLive; }, 12);
    }
    float BallZ() const { return engine->scene.ball->transform->position().z; }
    static Vector2 CentreOf(const std::string& name) {
        GameObject* o = GameObject::Find(name);
        return o ? o->GetComponent<RectTransform>()->GetScreenRect().center() : Vector2{};
    }

    std::unique_ptr<TempDataDir> data;
    TutorialManager* engine = nullptr;
};
