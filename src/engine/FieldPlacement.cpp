// The nine field fielders: found and given their 25 preset stands at creation, placed for the
// current field (mirrored for a left-handed striker) at each reset, the close catchers chosen
// for each ball, and every player's position sent to the field set-up panel's preview map.
#include "engine/GameEngine.h"

#include <cmath>
#include <cstdio>

#include "match/FieldSetupPanel.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"
#include "state/GameState.h"

namespace {
float GroundDistance(Vector3 a, Vector3 b) {
    return Vector2::Distance({a.x, a.z}, {b.x, b.z});
}
}  // namespace

void GameEngine::SetUpFielders() {
    fielderTurnedToBall.clear();
    for (int s = 0; s < fielderSlots; ++s) {
        Transform* f = fieldersParent->Find("Fielder" + std::to_string(s));
        fieldersTransform[s] = f;
        fieldersRenderer[s] = f->Find("Fielder")->gameObject->GetComponent<Renderer>();
        Vector3 e = f->eulerAngles();
        f->SetEulerAngles({e.x, 0.0f, e.z});
        // The ball marks ride on the fielder's throwing hand, wherever the rig puts it.
        Transform* ref = FindDescendant(f, "ballRef");
        fieldersBallRef[s] = ref->gameObject;
        fieldersBallRefTransform[s] = ref;
        fieldersBallInHand[s] = FindDescendant(f, "fielderball")->gameObject;
        fielderTurnedToBall.push_back(false);
        for (int n = 1; n <= fieldPresetCount; ++n)
            fieldPresets[n - 1][s] = GameObject::Find(PresetMarkName(n, s))->transform->position();
        fielderChasePoints[s] = GameObject::Find("FielderChasePoint" + std::to_string(s));
    }
}

int GameEngine::PlacedFieldNumber() const {
    if (GameState::myTeamIndex == GameState::BowlingTeamIndex) {
        int n = GameState::fielderChangeIndex;
        int last = fieldRestriction ? 10 : fieldPresetCount;
        return n >= 1 && n <= last ? n : 0;
    }
    if (GameState::myTeamIndex == GameState::BattingTeamIndex) {
        int n = GameState::computerFielderChangeIndex;
        if (n == 0) n = 1;
        return n >= 1 && n <= fieldPresetCount ? n : 0;
    }
    return 0;
}

void GameEngine::ResetFielders() {
    if (!sceneReady) return;
    int n = PlacedFieldNumber();
    for (int s = 0; s < fielderCount; ++s) {
        if (s < static_cast<int>(fielderTurnedToBall.size())) fielderTurnedToBall[s] = false;
        Transform* t = fieldersTransform[s];
        if (n > 0) {
            Vector3 p = fieldPresets[n - 1][s];
            if (currentBatsmanHand == "left") p.x = -p.x;
            t->SetPosition(p);
        }
        if (fieldersAnimation[s]) fieldersAnimation[s]->Play("idle");
        fieldersBallInHand[s]->SetActive(false);
        t->LookAt(stump1Crease->transform);
    }
}

void GameEngine::SelectSlipFielders() {
    slipFielders.clear();
    bool right = currentBatsmanHand == "right";
    bool left = currentBatsmanHand == "left";
    if (!right && !left) return;
    float radius = currentBowlerType == "spin" ? 15.0f : 7.0f;
    Vector3 keeper = keeperTransform->position();
    for (int s = 0; s < fielderCount; ++s) {
        GameObject* f = fielders[s];
        Vector3 p = f->transform->position();
        if (p.z <= 0.0f) continue;
        if (right ? !(keeper.x > p.x) : !(keeper.x < p.x)) continue;
        if (!(GroundDistance(keeper, p) < radius)) continue;
        float bearing = AngleBetweenObjects(stump1, f);
        bool inWindow =
            right ? bearing > 85.0f && bearing < 135.0f : bearing > 45.0f && bearing < 85.0f;
        if (inWindow) slipFielders.push_back(f);
    }
}

std::vector<std::pair<std::string, Vector3>> GameEngine::FieldPreviewPoints() const {
    std::vector<std::pair<std::string, Vector3>> points;
    points.emplace_back("Striker", batsmanTransform->position());
    points.emplace_back("NonStriker", runnerTransform->position());
    for (int s = 0; s < fielderCount; ++s) {
        char key[24];
        std::snprintf(key, sizeof key, "field_%02d", s + 1);
        points.emplace_back(key, fieldersTransform[s]->position());
    }
    if (showShadows) points.emplace_back("field_10", bowler->transform->position());
    if (ballReleased) points.emplace_back("Ball", ballTransform->position());
    if (showShadows) points.emplace_back("field_11", keeperTransform->position());
    return points;
}

void GameEngine::UpdateFieldPreview() {
    if (!sceneReady) return;
    auto* panel = FieldSetupPanel::Instance();
    if (!panel) return;
    std::map<std::string, Vector3> map;
    for (auto& [key, point] : FieldPreviewPoints())
        map[key] = point;
    panel->UpdatePreviewScreen(map);
}

void GameEngine::CreepFieldersIn() {
    for (int s = 0; s < fielderCount; ++s) {
        Transform* t = fieldersTransform[s];
        Vector3 p = t->position();
        if (p.z < 64.0f) t->SetPosition({p.x, p.y, p.z + 0.009f});
    }
}

float GameEngine::AngleBetweenObjects(const GameObject* a, const GameObject* b) const {
    Vector3 pa = a->transform->position();
    Vector3 pb = b->transform->position();
    float h = 270.0f - std::atan2(pa.x - pb.x, pa.z - pb.z) * radToDeg + 360.0f;
    return std::fmod(h, 360.0f);
}
