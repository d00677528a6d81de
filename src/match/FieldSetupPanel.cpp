// The field set-up panel's preview map, side button, alert and field choice.
#include "match/FieldSetupPanel.h"

#include <algorithm>
#include <cstdio>

#include "engine/BallCycle.h"
#include "engine/GameEngine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"

// Drives the field map and the controls around it. UpdatePreviewScreen turns world positions into
// icon places, while ChangeFieldSetup steps the field number kept in GameState, refreshes its
// label and has the engine reset the fielders. CanChangeField guards that step, and the bowler
// side button passes its click straight to the engine. The engine may be absent, so calls to it
// are checked first.
const MethodTable* FieldSetupPanel::Methods() const {
    static const MethodTable table = MethodTable::Of<FieldSetupPanel>({
        {"ChangeFieldSetup", &FieldSetupPanel::ChangeFieldSetup},
        {"BowlerSideChangeClicked", &FieldSetupPanel::BowlerSideChangeClicked},
    });
    return &table;
}

namespace {
// A widget's place in its parent is its rect's anchored position; other objects use the
// transform's local position.
Vector3 LocalPosition(const GameObject* o) {
    if (auto* rt = o->GetComponent<RectTransform>())
        return {rt->anchoredPosition.x, rt->anchoredPosition.y, 0.0f};
    return o->transform->localPosition;
}

// Makes the same widget test as LocalPosition, so a position read there can be changed and written
// back in the same coordinates. A widget's z is dropped.
void SetLocalPosition(GameObject* o, Vector3 p) {
    if (auto* rt = o->GetComponent<RectTransform>())
        rt->anchoredPosition = {p.x, p.y};
    else
        o->transform->localPosition = p;
}
}  // namespace

void FieldSetupPanel::UpdateBowlerSideChangeUI(const std::string& side,
                                               const std::string& bowlerType) {
    if (!bowlerSideButton) return;
    Vector3 p = LocalPosition(bowlerSideButton);
    // A side other than these two leaves the button's x where it was.
    if (side == "left") p.x = -20.0f;
    if (side == "right") p.x = 20.0f;
    // Any type other than "fast" gets the -250 height.
    p.y = bowlerType == "fast" ? -450.0f : -250.0f;
    SetLocalPosition(bowlerSideButton, p);
}

void FieldSetupPanel::UpdatePreviewScreen(const std::map<std::string, Vector3>& points) {
    Vector3 origin = StadiumBG ? LocalPosition(StadiumBG) : Vector3::zero();
    auto mapPoint = [&](Vector3 p) {
        // The map is seen from above, so world z becomes map y and world height is ignored. With a
        // scale of 1.8 and an origin of (5, -3), a player at x 10, z 20 lands at (23, 33).
        return Vector3{circleSize * p.x + origin.x, circleSize * p.z + origin.y, 0.0f};
    };
    auto showAt = [&](GameObject* icon, const char* key) {
        if (!icon) return;
        auto it = points.find(key);
        // An icon whose key is missing is hidden; the fielder icons below instead stay where they
        // were.
        icon->SetActive(it != points.end());
        if (it != points.end()) SetLocalPosition(icon, mapPoint(it->second));
    };
    showAt(ballIcon, "Ball");
    showAt(batsmanIcon, "Striker");
    showAt(runnerIcon, "NonStriker");
    for (int i = 0; i < 11; ++i) {
        char key[24];
        // Keys count from 1 and icons from 0, so icon 0 reads "field_01" and icon 10 reads
        // "field_11".
        std::snprintf(key, sizeof key, "field_%02d", i + 1);
        auto it = points.find(key);
        if (it != points.end() && fielderIcons[i])
            SetLocalPosition(fielderIcons[i], mapPoint(it->second));
    }
}

void FieldSetupPanel::Hide(bool hide) {
    // The map shows whoever fields; only the user's own field can be stepped.
    if (fieldSteps) fieldSteps->SetActive(GameState::UserBowls());
    if (Panel) Panel->SetActive(!hide);
}

bool FieldSetupPanel::CanChangeField() {
    auto* engine = GameEngine::Instance();
    // The engine's own flag decides when there is an engine; the GameState flag stands in without
    // one.
    const bool freeHitPending = engine ? engine->cycle.lineFreeHit : GameState::FreeHit;
    // Both conditions are needed to block: with a free hit pending, the field may still change
    // when BIndex and StrikerIndex differ.
    return !(freeHitPending && GameState::BIndex == GameState::StrikerIndex);
}

// Open fields are numbered from 1 again after the 10 closed ones: set 3 reads "CLOSED FIELD3" and
// set 15 reads "OPEN FIELD5".
std::string FieldSetupPanel::FieldStatusText(int fieldSet) {
    return fieldSet <= closedFields ? "CLOSED FIELD" + std::to_string(fieldSet)
                                    : "OPEN FIELD" + std::to_string(fieldSet - closedFields);
}

void FieldSetupPanel::ChangeFieldSetup(int direction) {
    if (!CanChangeField()) return;
    int& set = GameState::fielderChangeIndex;
    if (direction == 0) {
        set = std::max(1, set - 1);
    } else if (direction == 1) {
        // A set above the closed ones kept from before the power play can only step down.
        const int last = GameState::powerPlay ? closedFields : fieldSets;
        // In the power play, set 10 stays at 10 and a kept set 14 stays at 14; otherwise the steps
        // end at 25.
        if (set < last) ++set;
    }
    SetFieldPreview();
    if (auto* engine = GameEngine::Instance()) engine->ResetFielders();
}

void FieldSetupPanel::SetFieldPreview() {
    if (fieldStatus) fieldStatus->text = FieldStatusText(GameState::fielderChangeIndex);
}

void FieldSetupPanel::ShowButtons(bool show) {
    if (bowlerSideButton) bowlerSideButton->SetActive(show);
    // The restriction marker means something only while the power play runs.
    if (fieldRestriction) fieldRestriction->SetActive(show && GameState::powerPlay);
}

void FieldSetupPanel::BowlerSideChangeClicked() {
    if (auto* engine = GameEngine::Instance()) engine->ActivateBowlerSideChangeViaUI();
}
