// The practice demo's scripted swipe: the pointer goes down at the release and comes up, moved
// down and to the off side, on the frame the ball is due at the meter's middle.
#include "app/DemoPractice.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "scenes/GameScene.h"
#include "scenes/HomeScene.h"
#include "scenes/PracticeScene.h"
#include "tutorial/PracticeBall.h"
#include "tutorial/TutorialManager.h"

namespace {

class ScriptedSwipe : public Component {
public:
    void Update() override {
        TutorialManager* engine = TutorialManager::Instance();
        if (done || !engine || engine->action != PracticeAction::ballLive) return;
        const Vector2 from{Screen::width * 0.5f, Screen::height * 0.55f};
        if (!pressed) {
            Input::InjectMouseMove(from);
            Input::InjectMouseButton(0, true);
            pressed = true;
            return;
        }
        // The release is read next frame, when the meter still shows the ball where it is now:
        // let go on the frame nearest z 0.
        float z = engine->scene.ball->transform->position().z;
        if (z + 0.5f * engine->ball.flight.ballSpeed * Time::deltaTime < 0.0f) return;
        Input::InjectMouseMove(from + Vector2{-70.0f, -90.0f});
        Input::InjectMouseButton(0, false);
        done = true;
    }

private:
    bool pressed = false;
    bool done = false;
};

}  // namespace

const char* DemoPractice::Register() {
    HomeScene::Register();
    GameScene::Register();
    SceneManager::AddToBuild(PracticeScene::sceneName, [] {
        PracticeScene::Build();
        GameObject::Create("ScriptedSwipe")->AddComponent<ScriptedSwipe>();
    });
    return PracticeScene::sceneName;
}
