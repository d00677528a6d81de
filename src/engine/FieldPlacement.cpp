// The nine field fielders: their preset stands, placement for the current field (mirrored for a
// left-handed striker), the close catchers and their warm-ups, and the field preview map.
#include "engine/FieldPlacement.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/BallCycle.h"
#include "engine/DeliveryMarker.h"
#include "engine/GameEngine.h"
#include "engine/Replays.h"
#include "match/MatchPanels.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Renderer.h"
#include "state/GameState.h"

namespace {
// Places the nine fielders for a ball and keeps what depends on where they stand. SetUpFielders
// must run first, as it sizes the turned flags. ResetFielders then takes its preset from
// PlacedFieldNumber, and slip selection and the preview read the resulting positions, so they
// belong after it. The chosen slips and their warm-up numbers are kept in the per-ball state.
float GroundDistance(Vector3 a, Vector3 b) {
    return Vector2::Distance({a.x, a.z}, {b.x, b.z});
}
}  // namespace

void FieldPlacement::SetUpFielders() {
    fielderTurnedToBall.assign(EngineScene::fielderSlots, false);
    for (auto& f : engine.scene.fieldersTransform) {
        Vector3 e = f->eulerAngles();
        f->SetEulerAngles({e.x, 0.0f, e.z});
    }
}

int FieldPlacement::PlacedFieldNumber() const {
    if (GameState::UserBowls()) {
        int n = GameState::fielderChangeIndex;
        // Under the field restriction the user may place only presets 1 to 10; a number out of
        // range gives 0, which moves nobody.
        int last = engine.cycle.fieldRestriction ? 10 : EngineScene::fieldPresetCount;
        return n >= 1 && n <= last ? n : 0;
    }
    if (GameState::UserBats() || GameState::computerPlaysBothSides) {  // the computer fields
        int n = GameState::computerFielderChangeIndex;
        // A computer that has not chosen yet gets the first preset rather than an unplaced field.
        if (n == 0) n = 1;
        return n >= 1 && n <= EngineScene::fieldPresetCount ? n : 0;
    }
    return 0;
}

void FieldPlacement::ResetFielders() {
    if (!engine.sceneReady) return;
    EngineScene& s = engine.scene;
    int n = PlacedFieldNumber();
    for (int i = 0; i < fielderCount; ++i) {
        // The flags are empty until SetUpFielders has run, hence the size check.
        if (i < static_cast<int>(fielderTurnedToBall.size())) fielderTurnedToBall[i] = false;
        Transform* t = s.fieldersTransform[i];
        if (n > 0) {
            // Field numbers count from 1, the preset table from 0. The stand is copied, so the
            // mirroring below (x 20 becomes -20) leaves the preset itself unchanged.
            Vector3 p = s.fieldPresets[n - 1][i];
            if (engine.cycle.currentBatsmanHand == "left") p.x = -p.x;
            t->SetPosition(p);
        }
        if (s.fieldersAnimation[i]) s.fieldersAnimation[i]->Play("idle");
        s.fieldersBallInHand[i]->SetActive(false);
        // Turning comes after the move, because the facing depends on the new position.
        t->LookAt(s.stump1Crease->transform);
    }
}

void FieldPlacement::SelectSlipFielders() {
    EngineScene& s = engine.scene;
    state.slipFielders.clear();
    bool right = engine.cycle.currentBatsmanHand == "right";
    bool left = engine.cycle.currentBatsmanHand == "left";
    // An unknown batting hand leaves the list empty, so nobody warms up.
    if (!right && !left) return;
    // The keeper's neighbours count as slips within a wider circle for spin than for other
    // bowling.
    float radius = engine.cycle.currentBowlerType == "spin" ? 15.0f : 7.0f;
    Vector3 keeper = s.wicketKeeper->transform->position();
    for (int i = 0; i < fielderCount; ++i) {
        GameObject* f = s.fielders[i];
        Vector3 p = f->transform->position();
        if (p.z <= 0.0f) continue;
        // Slips stand on the keeper's -x side for a right-hander and on his +x side for a
        // left-hander; one level with him is on neither.
        if (right ? !(keeper.x > p.x) : !(keeper.x < p.x)) continue;
        if (!(GroundDistance(keeper, p) < radius)) continue;
        // Bearing 90 points straight along +z from the stumps, greater values lean towards -x and
        // smaller ones towards +x.
        float bearing = AngleBetweenObjects(s.stump1, f);
        bool inWindow =
            right ? bearing > 85.0f && bearing < 135.0f : bearing > 45.0f && bearing < 85.0f;
        if (inWindow) state.slipFielders.push_back(f);
    }
}

void FieldPlacement::PlayFielderWarmUps() {
    SelectSlipFielders();
    std::vector<int> draw;
    for (int v = -5; v <= 5; ++v)
        draw.push_back(v);
    // A replay still gets its slip list but draws no new numbers, so slipWarmUpNumbers is left as
    // it was.
    if (engine.replays.replayMode) return;
    // Five warm-up numbers for five slips; any further slip stays in its idle pose.
    int count =
        std::min<int>(static_cast<int>(state.slipFielders.size()), state.slipWarmUpNumbers.size());
    for (int i = 0; i < count; ++i) {
        GameObject* slip = state.slipFielders[i];
        if (!slip) continue;
        int at = Random::Range(0, static_cast<int>(draw.size()));
        int value = draw[at];
        // A drawn number is removed, so no two slips play the same warm-up.
        draw.erase(draw.begin() + at);
        state.slipWarmUpNumbers[i] = static_cast<float>(value);
        // Five of the eleven numbers are positive: 3 plays "warmUp3", while 0 or -2 leaves the
        // slip as he is.
        if (value > 0)
            if (auto* anim = slip->GetComponent<Animation>())
                anim->CrossFade("warmUp" + std::to_string(value));
    }
}

void FieldPlacement::StartFielderIdleRoutine() {
    engine.StartCoroutine(FielderIdle(engine));
}

// Static, with the engine passed in by reference, so the engine must outlive the half-second wait.
// The random upper end is exclusive, which gives clips 01 to 05.
Routine FieldPlacement::FielderIdle(GameEngine& e) {
    co_await WaitForSeconds(0.5f);
    for (int i = 0; i < e.field.fielderCount; ++i)
        if (Animation* anim = e.scene.fieldersAnimation[i])
            anim->Play("Drumsel_FielderIdle0" + std::to_string(Random::Range(1, 6)));
}

void FieldPlacement::EnableFielders(bool enable) {
    for (Renderer* r : engine.scene.fieldersRenderer)
        if (r) r->SetEnabled(enable);
}

void FieldPlacement::SetFieldersVisible(bool visible) {
    EngineScene& s = engine.scene;
    Vector3 umpire = s.sideUmpire->transform->position();
    for (int i = 0; i < fielderCount; ++i) {
        Renderer* r = s.fieldersRenderer[i];
        if (!r) continue;
        // Showing restores every fielder, including those no longer near the umpire; hiding
        // touches only those within 4 units of him.
        if (visible)
            r->SetEnabled(true);
        else if (GroundDistance(s.fieldersTransform[i]->position(), umpire) < 4.0f)
            r->SetEnabled(false);
    }
}

std::vector<std::pair<std::string, Vector3>> FieldPlacement::FieldPreviewPoints() const {
    EngineScene& s = engine.scene;
    std::vector<std::pair<std::string, Vector3>> points;
    points.emplace_back("Striker", s.batsman->transform->position());
    points.emplace_back("NonStriker", s.runner->transform->position());
    for (int i = 0; i < fielderCount; ++i) {
        char key[24];
        // Numbered from 1: slot 0 is "field_01" and slot 8 is "field_09", which leaves 10 and 11
        // for the bowler and the keeper.
        std::snprintf(key, sizeof key, "field_%02d", i + 1);
        points.emplace_back(key, s.fieldersTransform[i]->position());
    }
    if (showShadows) points.emplace_back("field_10", s.bowler->transform->position());
    if (engine.delivery.state.ballReleased)
        points.emplace_back("Ball", s.ball->transform->position());
    if (showShadows) points.emplace_back("field_11", s.wicketKeeper->transform->position());
    return points;
}

void FieldPlacement::UpdateFieldPreview() {
    if (!engine.sceneReady) return;
    std::map<std::string, Vector3> map;
    for (auto& [key, point] : FieldPreviewPoints())
        map[key] = point;
    MatchPanels::UpdateFieldPreview(map);
}

void FieldPlacement::CreepFieldersIn() {
    for (int i = 0; i < fielderCount; ++i) {
        Transform* t = engine.scene.fieldersTransform[i];
        Vector3 p = t->position();
        // The step is per call, not scaled by frame time, and goes only towards +z; a fielder at
        // 64 or beyond stays put.
        if (p.z < 64.0f) t->SetPosition({p.x, p.y, p.z + 0.009f});
    }
}

void FieldPlacement::SetComputerFieldNumber(int n) {
    // The field stays locked for the striker who faces a free hit.
    if (GameState::BIndex == GameState::StrikerIndex && engine.cycle.lineFreeHit) return;
    // Only stores the choice; the fielders move when ResetFielders next reads it.
    GameState::computerFielderChangeIndex = n;
}

float FieldPlacement::AngleBetweenObjects(const GameObject* a, const GameObject* b) {
    Vector3 pa = a->transform->position();
    Vector3 pb = b->transform->position();
    // Along +x the result is 0, along +z it is 90 and along -z 270. The added turn keeps the value
    // positive (450 to 810), so fmod alone brings it into range.
    float h = 270.0f - std::atan2(pa.x - pb.x, pa.z - pb.z) * GameEngine::radToDeg + 360.0f;
    return std::fmod(h, 360.0f);
}
