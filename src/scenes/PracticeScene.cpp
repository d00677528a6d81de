// Builds the practice scene from the shared pieces of the match scene: the ground, the striker,
// the bowler, the ball with its marks and the overlay widgets, then wires the practice engine.
#include "scenes/PracticeScene.h"

#include <nlohmann/json.hpp>

#include "frontend/BackNavigation.h"
#include "match/CricketCameraController.h"
#include "platform/animation/Animation.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "scenes/GroundBuilder.h"
#include "scenes/GroundLayout.h"
#include "scenes/LayoutJson.h"
#include "scenes/PracticeCanvas.h"
#include "scenes/SceneParts.h"
#include "scenes/SceneShapes.h"
#include "tutorial/TutorialFlowManager.h"
#include "tutorial/TutorialManager.h"

namespace {
using SceneParts::Mark;

constexpr const char* practiceLayoutPath = "Level/PracticeScene";

// The match scene's layout with the practice file's marks over it.
GameSceneLayout PracticeLayout(const nlohmann::json& practice) {
    // Starts from the full match layout, so a mark the practice file does not name keeps the
    // match's point.
    GameSceneLayout layout = GameSceneLayout::Load();
    // A missing "marks" section, or one that is not an object, leaves the layout exactly as
    // loaded.
    if (auto it = practice.find("marks"); it != practice.end() && it->is_object())
        for (auto& [name, m] : it->items()) {
            Vector3 v;
            // Indexing the map replaces a mark of the same name or adds a new one. When ReadVector
            // refuses a value nothing is written, so one bad entry does not disturb the rest.
            if (LayoutJson::ReadVector(m, v)) layout.marks[name] = v;
        }
    return layout;
}

void WireMarks(TutorialScene& t, const GameSceneLayout& layout, Transform* root,
               const std::string& batsmanHand) {
    // Has to come first: it fills t.ball, which the next lines dereference.
    SceneParts::Wire(t, SceneParts::BuildDeliveryMarks(layout, root));
    // In the bowler's hand until the release.
    t.ball->GetComponent<Renderer>()->SetEnabled(false);
    // The collider goes off with the renderer, or an unseen ball could still be hit. Whatever
    // releases the ball has to switch both back on.
    t.ball->GetComponent<SphereCollider>()->SetEnabled(false);

    // Pairs the address of a scene field with the mark that fills it, so a new limit takes one
    // more row and no new code.
    struct Row {
        Ref<GameObject>* field;
        const char* mark;
    };
    const Row rows[] = {
        {&t.hideBowlingInterfaceSpot, "HideBowlingInterfaceSpot"},
        {&t.shotActivationMinLimit, "ShotActivationMinLimit"},
        {&t.shotActivationMaxLimit, "ShotActivationMaxLimit"},
        {&t.RHBatsmanMaxBowlLimitGO, "RHBatsmanMaxBowlLimit"},
        {&t.RHBatsmanMinBowlLimitGO, "RHBatsmanMinBowlLimit"},
        {&t.LHBatsmanMaxBowlLimitGO, "LHBatsmanMaxBowlLimit"},
        {&t.LHBatsmanMinBowlLimitGO, "LHBatsmanMinBowlLimit"},
        {&t.RHBatsmanForwardLimit, "RHBatsmanForwardLimit"},
        {&t.RHBatsmanBackwardLimit, "RHBatsmanBackwardLimit"},
        {&t.LHBatsmanForwardLimit, "LHBatsmanForwardLimit"},
        {&t.LHBatsmanBackwardLimit, "LHBatsmanBackwardLimit"},
    };
    GameObject* marks = SceneShapes::Empty("Marks", root, {});
    // The mark's name serves as the object's name too, and no fallback is given, so Mark's default
    // zero vector is what gets passed.
    for (const Row& r : rows)
        *r.field = Mark(layout, r.mark, r.mark, marks->transform);
    // Only the exact string "left" picks the left-handed stance; "right", "Left" or an empty
    // string takes the right-handed one. The object is called BatsmanInitPosition either way.
    const char* stance = batsmanHand == "left" ? "LHBatsmanInitPos" : "RHBatsmanInitPos";
    t.batsmanInitPosition = Mark(layout, stance, "BatsmanInitPosition", marks->transform);
}

void WirePlayers(TutorialScene& t, const GameSceneLayout& layout, Transform* root,
                 const std::string& batsmanHand) {
    Transform* players = SceneShapes::Empty("Players", root, {})->transform;
    SceneParts::Wire(t, SceneParts::BuildStriker(layout, players));
    // Runs after Wire because the figure is reached through t.batsman. The test matches the one in
    // WireMarks, so the figure and his starting mark agree on the hand.
    if (batsmanHand == "left") PlayerBuilder::SetLeftHanded(t.batsman, true);

    SceneParts::Bowler bowler = SceneParts::BuildBowler(layout, players);
    t.bowler = bowler.bowler;
    t.bowlerBall = bowler.ballInHand;
    t.fielder10 = SceneParts::Actor(layout, "Fielder10", PlayerRole::Fielder, layout.fieldingKit,
                                    "fielder", {{0.31f, 0, -3.39f}, 0}, players);
}

// The follow camera: the release starts it following, as in a match.
void BuildFollowCamera(const TutorialScene& t, Transform* root) {
    GameObject* go = SceneShapes::Empty("CricketCamera", root, {0, 7, 0});
    go->AddComponent<Camera>();
    auto* follow = go->AddComponent<CricketCameraController>();
    // WireMarks must have run before this, as the ball and the Rigidbody that BuildDeliveryMarks
    // adds are read from t.ball.
    follow->ball = t.ball->transform;
    follow->ballRb = t.ball->GetComponent<Rigidbody>();
    follow->DisableCamera();
}
}  // namespace

// Each read hands in the field's present value as the fallback, so the defaults live only in
// PracticeSetUp. For example, {"practice": {"batsmanHand": "left"}} changes the hand and keeps
// "fast" and a half width of 6.
PracticeSetUp PracticeScene::ReadSetUp(const std::string& text) {
    nlohmann::json file = LayoutJson::ParseObject(
        text, "PracticeScene: the practice layout is not a JSON object; using defaults");
    PracticeSetUp s;
    nlohmann::json p = file.value("practice", nlohmann::json::object());
    // value() returns whatever is stored under the key, so "practice": 5 arrives here as a number
    // and gives the plain defaults.
    if (!p.is_object()) return s;
    s.bowlerType = LayoutJson::ReadString(p, "bowlerType", s.bowlerType);
    s.batsmanHand = LayoutJson::ReadString(p, "batsmanHand", s.batsmanHand);
    s.bowlerHand = LayoutJson::ReadString(p, "bowlerHand", s.bowlerHand);
    s.bowlerSide = LayoutJson::ReadString(p, "bowlerSide", s.bowlerSide);
    // A negative width is raised to 0, since the canvas scales the drawn band by it: -3 becomes 0,
    // while 6 stays 6.
    s.perfectHalfWidth =
        std::max(0, LayoutJson::ReadInt(p, "perfectHalfWidth", s.perfectHalfWidth));
    return s;
}

TutorialManager* PracticeScene::Build() {
    Runtime& rt = Runtime::Get();
    // All objects of the scene are made between BeginBuild and EndBuild; an early return added in
    // between would skip EndBuild.
    rt.BeginBuild();
    auto file = Resources::Load<TextAsset>(practiceLayoutPath);
    if (!file)
        Debug::LogWarning(std::string("PracticeScene: ") + practiceLayoutPath +
                          " is missing; practising on the match's marks");
    // With no file the text becomes an empty object, so the same path below yields the default
    // set-up and the match's marks.
    const std::string text = file ? file->text : "{}";
    PracticeSetUp setUp = ReadSetUp(text);
    GameSceneLayout layout = PracticeLayout(
        LayoutJson::ParseObject(text, "PracticeScene: the practice layout is not a JSON object"));
    GroundBuilder::Result ground = GroundBuilder::Build(GroundLayout::Load());

    GameObject* practice = SceneShapes::Empty("Practice", nullptr, {});
    Transform* root = practice->transform;
    auto* engine = practice->AddComponent<TutorialManager>();
    engine->currentBowlerType = setUp.bowlerType;
    engine->currentBatsmanHand = setUp.batsmanHand;
    engine->currentBowlerHand = setUp.bowlerHand;
    engine->bowlerSide = setUp.bowlerSide;

    // A reference into the engine, so the Wire functions below write straight to its own fields.
    TutorialScene& t = engine->scene;
    t.mainCamera = ground.mainCamera;
    // The ground has to give each stump a child of exactly this name, as the result of Find is
    // dereferenced at once.
    t.stump1Collider = ground.stump1->transform->Find("Stump1Collider")->gameObject;
    t.stump2Collider = ground.stump2->transform->Find("Stump2Collider")->gameObject;
    WirePlayers(t, layout, root, setUp.batsmanHand);
    WireMarks(t, layout, root, setUp.batsmanHand);
    // Comes after WireMarks, which creates the ball the camera follows.
    BuildFollowCamera(t, root);

    // The half width goes to the canvas only; the other set-up values went to the engine above.
    PracticeCanvas::Build(setUp.perfectHalfWidth);
    GameObject* managers = SceneShapes::Empty("Managers", nullptr, {});
    managers->AddComponent<TutorialFlowManager>();
    managers->AddComponent<BackNavigation>();
    rt.EndBuild();
    return engine;
}

int PracticeScene::Register() {
    // Hands over a function that builds the scene, not a built scene; the engine Build returns is
    // dropped here.
    return SceneManager::AddToBuild(sceneName, [] { Build(); });
}
