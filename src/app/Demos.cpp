/*
 * Picks a demo by name, adds its scene to the build list, loads it and hands over to the backend.
 * Run seeds the random generator before loading, because the match draws its sides and toss while
 * its scene is built. The ground demo is built here: a JSON asset places the camera and the
 * players over the ground layout, and the bowler gets a component that repeats his run-up. That
 * component depends on the clip chosen while the players are placed, so it is attached after them.
 */
#include "app/Demos.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "app/DemoAds.h"
#include "app/DemoBall.h"
#include "app/DemoMatch.h"
#include "app/DemoPractice.h"
#include "app/Options.h"
#include "app/RunBackend.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "scenes/GroundBuilder.h"
#include "scenes/GroundLayout.h"
#include "scenes/LayoutJson.h"
#include "scenes/PlayerBuilder.h"
#include "scenes/PracticeScene.h"
#ifdef CRICKET_HAS_SDL
#include "platform/sdl/GlRenderer.h"
#endif

namespace {

using nlohmann::json;

// An unknown role falls through to fielder, the same role a player entry without one gets.
PlayerRole RoleOf(const std::string& r) {
    if (r == "batsman") return PlayerRole::Batsman;
    if (r == "bowler") return PlayerRole::Bowler;
    if (r == "keeper") return PlayerRole::Keeper;
    if (r == "umpire") return PlayerRole::Umpire;
    return PlayerRole::Fielder;
}

// The demo bowler: from his mark, runs in and bowls, waits, and starts over. The run-up clip
// carries the run itself (on the pelvis); without clips the figure glides to the crease.
class DemoRunIn : public Component {
public:
    // Both are local positions. The end point matters only when there is no clip, since a clip
    // moves the figure itself.
    Vector3 from, to;
    float speed = 6;
    float pause = 1.5f;
    std::string clip;
    GameObject* ball = nullptr;

    // The run-up clip's events: the demo only lets the ball go; there is no delivery to zoom to.
    void TriggerCameraZoom() {}
    void FreezeTheBowlingSpot() {}
    void ReleaseTheBall() {
        if (ball) ball->SetActive(false);
    }
    // The table lets the clip's events find these methods by name, so an entry's string has to
    // match the event's name exactly. It is built once and shared by every instance.
    const MethodTable* Methods() const override {
        static const MethodTable table = MethodTable::Of<DemoRunIn>({
            {"TriggerCameraZoom", &DemoRunIn::TriggerCameraZoom},
            {"FreezeTheBowlingSpot", &DemoRunIn::FreezeTheBowlingSpot},
            {"ReleaseTheBall", &DemoRunIn::ReleaseTheBall},
        });
        return &table;
    }

    void Start() override { Restart(); }
    void Update() override {
        // A positive value means the bowler is resting between runs. The countdown is the only way
        // back to Restart, so the pause must be above zero for the run to repeat.
        if (waiting > 0) {
            waiting -= Time::deltaTime;
            if (waiting <= 0) Restart();
            return;
        }
        auto* anim = GetComponent<Animation>();
        if (anim && anim->GetClip(clip)) {
            if (!anim->IsPlaying(clip)) waiting = pause;
            return;
        }
        // MoveTowards stops at the target instead of passing it, so a long frame cannot overshoot
        // the crease. At speed 6 and 60 frames a second the step is 0.1.
        Vector3 p = Vector3::MoveTowards(transform->localPosition, to, speed * Time::deltaTime);
        transform->localPosition = p;
        if (Vector3::Distance(p, to) < 1e-3f) waiting = pause;
    }

private:
    // Undoes what the last run left behind: the figure goes back to his mark and the ball hidden
    // at the release shows again. Stop comes before Play so that the clip starts from its
    // beginning.
    void Restart() {
        transform->localPosition = from;
        if (ball) ball->SetActive(true);
        if (auto* anim = GetComponent<Animation>(); anim && anim->GetClip(clip)) {
            anim->Stop();
            anim->Play(clip);
        }
    }
    float waiting = 0;
};

// Tries the named clip, then "idle", then "Idle", and sets the first one the set contains to play
// automatically. With no set, or one that loads nothing, the figure keeps an Animation that starts
// nothing. The bowler's clip must not loop, because DemoRunIn waits for it to stop playing before
// it starts the pause.
void PlayClip(GameObject* player, const std::string& set, const std::string& clip, bool loop) {
    auto* anim = player->AddComponent<Animation>();
    anim->playAutomatically = false;
    if (set.empty() || anim->LoadClipSet(set) == 0) return;
    for (const std::string& name : {clip, std::string("idle"), std::string("Idle")})
        if (!name.empty() && anim->GetClip(name)) {
            anim->clip = name;
            anim->playAutomatically = true;
            if (loop) (*anim)[name].wrapMode = WrapMode::Loop;
            return;
        }
}

void BuildGroundDemo() {
    GroundLayout layout = GroundLayout::Load();
    GroundBuilder::Result ground = GroundBuilder::Build(layout);
    // Stays an empty object when the asset is absent, so every later read takes its default and
    // the ground is shown without players.
    json demo = json::object();
    if (auto asset = Resources::Load<TextAsset>("Level/DemoGround"))
        demo = LayoutJson::ParseObject(asset->text, "demo: Level/DemoGround is not a JSON object");
    if (auto it = demo.find("camera"); it != demo.end() && it->is_object()) {
        Transform* cam = ground.mainCamera->transform;
        cam->localPosition = LayoutJson::ReadVector(*it, "position", cam->localPosition);
        cam->SetLocalEulerAngles(LayoutJson::ReadVector(*it, "euler", layout.mainCamera.euler));
        ground.mainCamera->fieldOfView = LayoutJson::ReadFloat(*it, "fieldOfView", 32);
    }
    PlayerKit batting = LayoutJson::ReadKit(demo.value("battingKit", json::object()), PlayerKit{});
    PlayerKit fielding =
        LayoutJson::ReadKit(demo.value("fieldingKit", json::object()), PlayerKit{});
    PlayerKit umpire = LayoutJson::ReadKit(demo.value("umpireKit", json::object()), PlayerKit{});
    auto* players = GameObject::Create("Players");
    Vector3 striker{0.35f, 0, 9.4f};
    GameObject* bowler = nullptr;
    for (const auto& p : demo.value("players", json::array())) {
        if (!p.is_object()) continue;
        std::string team = LayoutJson::ReadString(p, "team", "fielding");
        // Any team other than "batting" or "umpire" wears the fielding kit.
        const PlayerKit& kit = team == "batting" ? batting : team == "umpire" ? umpire : fielding;
        std::string role = LayoutJson::ReadString(p, "role", "fielder");
        GameObject* go = PlayerBuilder::Build(LayoutJson::ReadString(p, "name", "Player"),
                                              RoleOf(role), kit, players->transform);
        Vector3 pos = LayoutJson::ReadVector(p, "position", Vector3{});
        go->transform->localPosition = pos;
        float yaw = LayoutJson::ReadFloat(p, "yaw", 0);
        if (LayoutJson::ReadBool(p, "face", false)) {
            // Turns the figure about the vertical axis towards the striker, replacing the yaw read
            // above. Yaw 0 looks along +z, hence x before z in atan2: from (9.75, 0, 0) the
            // difference is (-9.4, 0, 9.4), which gives -45 degrees.
            Vector3 d = striker - pos;
            yaw = std::atan2(d.x, d.z) * Mathf::Rad2Deg;
        }
        go->transform->SetLocalEulerAngles({0, yaw, 0});
        if (LayoutJson::ReadBool(p, "leftHanded", false)) PlayerBuilder::SetLeftHanded(go, true);
        PlayClip(go, LayoutJson::ReadString(p, "set"), LayoutJson::ReadString(p, "clip"),
                 role != "bowler");
        // If several entries are bowlers, the last one gets the ball and the run-up.
        if (role == "bowler") bowler = go;
    }
    if (bowler) {
        // Without this exact bone path the ball hangs from the bowler's root instead of his hand.
        auto* hand = bowler->transform->Find("pelvis/spine/chest/upperArm_R/lowerArm_R/hand_R");
        auto* ball = PlayerBuilder::BuildBall("Ball", LayoutJson::ReadBool(demo, "ballWhite", true),
                                              hand ? hand : bowler->transform);
        ball->transform->localPosition = {0, -0.1f, 0.03f};
        auto run = demo.value("bowlerRunUp", json::object());
        auto* runIn = bowler->AddComponent<DemoRunIn>();
        runIn->ball = ball;
        // The default mark is the place the player list gave him.
        runIn->from = LayoutJson::ReadVector(run, "from", bowler->transform->localPosition);
        runIn->to = LayoutJson::ReadVector(run, "to", {0.9f, 0, -8.9f});
        runIn->speed = LayoutJson::ReadFloat(run, "speed", 6);
        runIn->pause = LayoutJson::ReadFloat(run, "pause", 1.5f);
        // Takes the clip PlayClip settled on, which may be an idle fallback and not the one named
        // in the JSON.
        if (auto* anim = bowler->GetComponent<Animation>()) runIn->clip = anim->clip;
    }
}

// Six hours of game time at 60 frames a second.
constexpr int matchDemoFrameBound = 6 * 60 * 60 * 60;

}  // namespace

// Keep this list in step with Register: a name accepted here but given no branch there would
// register the ground demo.
bool Demos::Exists(std::string_view name) {
    return name == "ground" || name == "ball" || name == "match" || name == "ads" ||
           name == "practice";
}

bool Demos::Register(std::string_view name) {
    if (!Exists(name)) return false;
    if (name == "ball") return DemoBall::Register() != nullptr;
    // Uses the default match options; Run registers the match itself so that the overs and window
    // settings reach it.
    if (name == "match") return DemoMatch::Register({}) != nullptr;
    if (name == "ads") return DemoAds::Register() != nullptr;
    if (name == "practice") return DemoPractice::Register() != nullptr;
    SceneManager::AddToBuild("GroundDemo", BuildGroundDemo);
    return true;
}

int Demos::Run(const Options& options, std::string_view name) {
    // A copy, because the frame count may be changed below. A headless match with no positive
    // count gets 6 * 60 * 60 * 60 = 1,296,000 frames; a positive count is kept.
    Options run = options;
    if (name == "match") {
        DemoMatch::Register({.overs = options.overs, .window = !options.headless});
        // The match ends the run; the frame count only bounds one that never ends.
        if (run.headless && run.frames <= 0) run.frames = matchDemoFrameBound;
    } else if (!Register(name)) {
        std::fprintf(stderr, "unknown demo '%s' (known: ground, ball, match, ads, practice)\n",
                     std::string(name).c_str());
        return 2;
    }
    if (options.seed) Random::InitState(*options.seed);
    // These names must equal the ones the demos put in the build list.
    SceneManager::LoadScene(name == "ball"       ? "BallDemo"
                            : name == "match"    ? "MatchDemo"
                            : name == "ads"      ? "AdsDemo"
                            : name == "practice" ? PracticeScene::sceneName
                                                 : "GroundDemo");
#ifdef CRICKET_HAS_SDL
    GlRenderer::Install();
#endif
    return RunBackend(run);
}
