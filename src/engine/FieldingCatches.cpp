// The per-frame fielder loop: every engaged fielder advances his own state each frame. Here the
// loop, the movement all states share and the catching states: the run to the catching spot, the
// wait under the ball, the catch with its clip chosen by height, the celebration, the umpire's
// signal and the caught ball's report; and the other fielders' celebration of a dismissal.
#include <cmath>
#include <exception>

#include "engine/BallCycle.h"
#include "engine/BallFlight.h"
#include "engine/BowlerEnd.h"
#include "engine/DeliveryMarker.h"
#include "engine/FieldPlacement.h"
#include "engine/Fielding.h"
#include "engine/GameEngine.h"
#include "engine/Replays.h"
#include "engine/Running.h"
#include "engine/ShotPlay.h"
#include "engine/StruckBall.h"
#include "match/CricketCameraController.h"
#include "match/GameCore.h"
#include "platform/animation/Animation.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "platform/render/Camera.h"
#include "state/BallResult.h"
#include "state/GameState.h"

namespace {
// Steps each engaged fielder through a state machine kept as strings in fielderStates, one
// catching state per frame. A catch runs from "goForCatch" through "waitToCatch", "catchAttempt",
// "catched" and "celebrationRun" to "waitForResult", which reports the wicket; a ball that is too
// high or cannot dismiss leaves this path for the ground states. UpdateFielders drives it, with
// Crowding settling rivals before each turn. The fielders share one run speed and one has-ball
// flag, so what one does affects the others. The record written at a live catch decides what its
// replay shows.
constexpr float arriveDistance = 0.6f;
constexpr float giveWayDistance = 3.0f;
constexpr float catchReach = 2.5f;
constexpr float resultWait = 2.0f;
}  // namespace

// ---- shared movement ----------------------------------------------------------------------------

void Fielding::StepTowards(GameObject* fielder, const Vector3& target, float speed) {
    Vector3 p = fielder->transform->position();
    // The heading is 0 along +x and 90 along +z, hence cosine for x and sine for z. Height is kept
    // and the step is not cut short at the target, so callers need an arrival radius: at speed 5.5
    // a 0.04 s frame covers 0.22.
    const float h = 270.0f - std::atan2(p.x - target.x, p.z - target.z) * GameEngine::radToDeg;
    const float rad = std::fmod(h + 360.0f, 360.0f) * GameEngine::degToRad;
    const float dt = Time::deltaTime;
    p.x += dt * speed * std::cos(rad);
    p.z += dt * speed * std::sin(rad);
    fielder->transform->SetPosition(p);
}

void Fielding::WindDown() {
    // Loses half of the current speed per second, so it fades without stopping dead: 5.5 becomes
    // 5.39 after 0.04 s. The speed is shared, so a call for one fielder slows them all.
    state.fielder10RunSpeed -= 0.5f * state.fielder10RunSpeed * Time::deltaTime;
}

void Fielding::FaceBall(GameObject* fielder) {
    Vector3 b = engine.scene.ball->transform->position();
    // Looks at the point on the ground under the ball, so a high ball does not tip the fielder
    // back.
    fielder->transform->LookAt(Vector3{b.x, 0.0f, b.z});
}

void Fielding::TurnAbout(int slot) {
    std::vector<bool>& turned = engine.field.fielderTurnedToBall;
    // One turn per placement: the flag stays set until ResetFielders clears it, otherwise each
    // frame would start a new tween.
    if (slot < 0 || slot >= static_cast<int>(turned.size()) || turned[slot]) return;
    turned[slot] = true;
    GameObject* me = engine.scene.fielders[slot];
    Vector3 local =
        me->transform->InverseTransformPoint(engine.scene.ballTimingOrigin->transform->position());
    // Both targets face the same way, half a turn from now; the sign follows the side on which the
    // bat lies.
    const float yaw = me->transform->eulerAngles().y + (local.x > 0.0f ? -180.0f : 180.0f);
    TweenArgs::RotateTo(me, {{"y", yaw}, {"time", 0.4f}});
}

bool Fielding::UserFields() const {
    return GameState::UserBowls();
}

float Fielding::FieldingThrowSpeed() const {
    const float u = UserFields() ? 1.0f : 0.0f;
    const float slow = 1.0f - u * engine.struck.controlFactor;
    // Only the user's side is affected: a control factor of 0.2 gives 1 / 0.8 = 1.25. A factor of
    // 1 or more falls back to 1, which avoids dividing by zero.
    return slow > 0.0f ? 1.0f / slow : 1.0f;
}

std::string Fielding::CatchClipFor(float height) {
    // Each limit belongs to the next clip up: exactly 0.2 is a hip catch, and 2.5 is already out
    // of reach.
    if (height < 0.2f) return "lowCatch";
    if (height < 1.33f) return "hipCatch";
    if (height < 2.0f) return "sideCatch";
    if (height < 2.5f) return "highCatch";
    return "";
}

// The three cases are not exclusive; when several hold in one frame, each slows the shared speed
// and takes its own step.
void Fielding::WindDownNearBall(int k, bool stopAtOnce) {
    EngineScene& s = engine.scene;
    const int slot = state.activeFielders[k];
    GameObject* me = s.fielders[slot];
    Animation* anim = s.fieldersAnimation[slot];
    std::string& myState = state.fielderStates[k];
    const Vector3 ballAt = s.ball->transform->position();
    // Starting the clip makes this test fail on the following frames, so the case runs once per
    // play of the clip.
    if (!IsPlaying(anim, "runComplete") && Distance3D(me, s.ballTimingOrigin) > nearTheBat) {
        anim->Play("runComplete");
        WindDown();
        StepTowards(me, ballAt, state.fielder10RunSpeed);
        if (stopAtOnce) myState = "stopChasing";
    }
    if (engine.struck.state.ballOnboundaryLine &&
        Distance3D(me, s.groundCenterPoint) > nearTheBat) {
        WindDown();
        StepTowards(me, ballAt, state.fielder10RunSpeed);
        myState = "stopChasing";
    }
    if (state.fielder10HasBall) {
        anim->Play("runComplete");
        WindDown();
        StepTowards(me, ballAt, state.fielder10RunSpeed);
        FaceBall(me);
    }
}

bool Fielding::IsPlaying(const Animation* anim, const char* clip) {
    return anim && anim->IsPlaying(clip);
}

// ---- the loop -----------------------------------------------------------------------------------

void Fielding::UpdateFielders() {
    // With nobody engaged, a ball along the ground is given this fixed deceleration.
    if (state.activeFielders.empty() && !engine.shot.record.loftedShot)
        engine.struck.ballDeceleration = 10.0f;
    try {
        for (std::size_t k = 0; k < state.activeFielders.size(); ++k) {
            // The two lists run in parallel; a missing state ends the frame's loop with a logged
            // error instead of reading past the end.
            if (k >= state.fielderStates.size()) throw std::out_of_range("fielder states");
            // False abandons the frame altogether: later fielders, the boundary collector and the
            // loose-ball rescue are all skipped.
            if (!FielderTurn(static_cast<int>(k))) return;
            BoundaryCollector();
        }
        RescueLooseBall();
    } catch (const std::exception& failure) {
        Debug::LogError(std::string("Fielding: the fielder loop failed: ") + failure.what());
    }
}

// Fielder k's state only decides whether to look; every engaged pair is then compared. Of two
// closer than 3 units, the one further from the ball stops, and on equal distances the earlier
// entry does.
void Fielding::Crowding(int k) {
    const std::string& st = state.fielderStates[k];
    if (state.activeFielders.size() < 2 ||
        (st != "goForCatch" && st != "goForChase" && st != "waitToCatch"))
        return;
    EngineScene& s = engine.scene;
    const std::size_t n = state.activeFielders.size();
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b) {
            GameObject* fa = s.fielders[state.activeFielders[a]];
            GameObject* fb = s.fielders[state.activeFielders[b]];
            if (GroundDistance(fa, fb) >= 3.0f) continue;
            const std::size_t far = Distance3D(fa, s.ball) < Distance3D(fb, s.ball) ? b : a;
            std::string& farState = state.fielderStates[far];
            // Only a runner gives way; a man already waiting under the ball keeps his place.
            if (farState == "goForCatch" || farState == "goForChase") {
                farState = "waitAndSeeTheCatch";
                s.fieldersAnimation[state.activeFielders[far]]->Play("idle");
            }
        }
}

bool Fielding::FielderTurn(int k) {
    Crowding(k);
    // Copied after Crowding, so a fielder just told to stop obeys this frame. Being a copy, it
    // also keeps the catching and ground turns on the same state when the first of them changes
    // the stored one.
    const std::string st = state.fielderStates[k];
    if (!CatchingTurn(k, st)) return false;
    return GroundTurn(k, st);
}

// ---- the catching states --------------------------------------------------------------------

bool Fielding::CatchingTurn(int k, const std::string& st) {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    const int slot = state.activeFielders[k];
    GameObject* me = s.fielders[slot];
    Animation* anim = s.fieldersAnimation[slot];
    std::string& myState = state.fielderStates[k];
    const bool replay = e.replays.replayMode;
    GameCore* core = GameCore::Instance();
    const Vector3 ballAt = s.ball->transform->position();
    const float ballSpeed = e.flight.state.ballSpeed;

    if (st == "goForCatch") {
        const bool onRope = e.struck.state.ballOnboundaryLine;
        // Once a wicket has fallen, the has-ball flag no longer makes other runners wind down
        // towards the ball.
        if ((onRope || state.fielder10HasBall) && state.fieldingResult != "wicket") {
            WindDownNearBall(k, false);
        }
        if (Distance3D(me, s.ballTimingOrigin) < nearTheBat) {
            TurnAbout(slot);
            return true;
        }
        const float d = Distance3D(me, s.ballCatchingSpot);
        const Vector3 spot = s.ballCatchingSpot->transform->position();
        const bool designated = state.designatedCatcher.get() == me;
        if (d <= arriveDistance) {
            myState = "waitToCatch";
            Vector3 p = me->transform->position();
            // Snaps over the remaining 0.6 or less so that he stands exactly on the spot, at his
            // own height.
            me->transform->SetPosition({spot.x, p.y, spot.z});
            const Vector3 o = s.ballTimingOrigin->transform->position();
            // This is a yaw, not a ground heading: 0 faces +z and 90 faces +x. It turns him from
            // the spot towards the bat.
            const float yaw = std::atan2(o.x - spot.x, o.z - spot.z) * GameEngine::radToDeg;
            TweenArgs::RotateTo(me, {{"y", yaw}, {"time", 0.1f}});
            anim->Play("idle");
        } else if (designated || d > giveWayDistance) {
            // The designated catcher runs right up to the spot; anyone else stops to watch once
            // within 3 units of it.
            StepTowards(me, spot, state.fielder10RunSpeed);
            me->transform->LookAt(spot);
        } else {
            myState = "waitAndSeeTheCatch";
            me->transform->LookAt(spot);
            anim->Play("idle");
        }
    } else if (st == "waitToCatch") {
        // Begins the catch about four animation frames, 0.16 s, before the ball arrives: 3.2 units
        // away at speed 20.
        if (!(GroundDistance(me, s.ball) < frameTime * 4.0f * ballSpeed)) return true;
        // Estimates the ball's height at the catching spot by going back from phase 360, where the
        // height is zero. With margin 1, speed 20 and rate 90 that is 4.5 degrees, so a bounce
        // height of 10 gives about 0.78, a hip catch. The floor on speed avoids dividing by zero.
        const float h =
            std::fabs(e.flight.state.bounceHeight *
                      std::sin((360.0f - state.catchSpotMargin / std::max(ballSpeed, 0.01f) *
                                             e.flight.bouncePhaseRate) *
                               GameEngine::degToRad));
        const std::string clip = CatchClipFor(h);
        if (!clip.empty()) {
            anim->Play(clip);
            if (clip == "hipCatch") (*anim)[clip].speed = 2.5f;
        }
        if (!replay && core) core->PlayGameSound("Cheer");
        myState = "catchAttempt";
        state.fielder10RunSpeed = 0.0f;
        // Set before the ball is in hand, so that other runners already start winding down.
        state.fielder10HasBall = true;
    } else if (st == "catchAttempt") {
        // A ball further from the centre than the fielder has gone past him, so the attempt is
        // settled even if it never came within 0.5.
        const bool passed =
            GroundDistance(s.groundCenterPoint, s.ball) > GroundDistance(s.groundCenterPoint, me);
        if (!(GroundDistance(me, s.ball) < 0.5f) && !passed) return true;
        if (!replay) e.replays.record.limitReplayCameraHeight = true;
        const DeliveryMarker& d = e.delivery;
        // On an overstepped ball or a free hit the ball can still be taken, but it is thrown back
        // instead of giving a wicket.
        const bool notCatchable =
            d.record.overStepBall || e.cycle.lineFreeHit || !GameState::notFreeHitBall;
        const bool picked = record.contactKind == "picked";
        // In live play height decides; a replay follows the recorded contact, so that it ends as
        // the ball did.
        const bool takes = (ballAt.y < catchReach && !replay) ||
                           (replay && record.contactKind == "catch") ||
                           (picked && d.noBallSignalled) || (picked && notCatchable);
        // Below 4 units he still stretches for the ball, above that he only turns. Returning here
        // leaves the ball visible and in flight.
        if (!takes) {
            if (ballAt.y < 4.0f) {
                anim->Play("highCatch");
                (*anim)["highCatch"].speed = 2.0f;
            }
            TweenArgs::RotateTo(me,
                                {{"y", me->transform->eulerAngles().y + 135.0f}, {"time", 2.0f}});
            myState = "waitingTooHighBall";
            return true;
        }
        // The loose ball is hidden as the one in his hand appears, so that only one is seen.
        e.ShowBall(false);
        s.fieldersBallInHand[slot]->SetActive(true);
        state.gathererSlot = slot;
        if (notCatchable) {
            anim->Play("throw");
            (*anim)["throw"].speed = 1.0f;
            myState = "pickedup";
        } else if (d.noBall || d.freeHit || e.flight.state.bounceCount >= 1 ||
                   (replay && state.pickedUpInPlay && picked)) {
            anim->Play("throw");
            (*anim)["throw"].speed = FieldingThrowSpeed();
            // A no ball, a free hit or a ball that has bounced is gathered, not caught, and goes
            // on to the throw.
            myState = "pickedup";
            if (!d.noBall) state.pickedUpInPlay = !(replay && picked);
        } else {
            if (!replay) {
                // Chosen in live play only, so the replay repeats the same celebration; the draw
                // gives 0 to 2, one for each name below.
                record.contactKind = "catch";
                record.catchCelebration = Random::Range(0, 3);
            }
            static const char* const celebrations[] = {"celebration", "celebration2", "appeal"};
            const char* celebration = celebrations[std::clamp(record.catchCelebration, 0, 2)];
            // After the catch clip; a looping clip (no catch clip was reached for) never ends.
            if (IsFielderCatchAnimationPlaying(slot))
                anim->PlayQueued(celebration);
            else
                anim->Play(celebration);
            // Queued behind the celebration; the "catched" state waits for this clip to start.
            anim->PlayQueued("celebrationRun");
            e.bowlerEnd.state.bowlerEndStatus.clear();
            s.fielder10Animation->Play("appeal");
            myState = "catched";
            // Set before the others celebrate, and the catcher is passed along so that his own
            // clips are not replaced by an appeal.
            state.fieldingResult = "wicket";
            state.catcherSlot = slot;
            MakeFieldersToCelebrate(me);
            if (!replay && core) {
                core->PlayGameSound("Cheer");
                core->PlayComentary("catch out");
            }
        }
        // Reached by every ball taken, whether caught or gathered; the too-high branch has
        // returned before this.
        e.flight.state.pauseTheBall = true;
        if (notCatchable) {
            e.running.state.runsPossible = true;
        } else {
            e.running.state.runsPossible = false;
            e.struck.DisableRunButtons();
        }
    } else if (st == "catched") {
        if (IsPlaying(anim, "celebrationRun")) {
            state.stepStartTime = Time::time;
            myState = "celebrationRun";
        }
    } else if (st == "celebrationRun") {
        // A replay stops here without the umpire's signal or a report.
        if (replay) {
            e.ResetFielders();
            myState.clear();
            e.HideReplay();
            return false;
        }
        StepTowards(me, s.ballTimingOrigin->transform->position(), state.fielder10RunSpeed / 1.5f);
        e.ResetFielders();
        state.stepStartTime = Time::time;
        myState = "waitForResult";
        Transform* umpire = s.mainUmpire->transform;
        // The umpire is put back on his mark, facing +z with his x scale at 1, whatever he did
        // during the ball.
        umpire->SetPosition(s.mainUmpireInitialPosition);
        Vector3 angles = umpire->eulerAngles();
        umpire->SetEulerAngles({angles.x, 0.0f, angles.z});
        umpire->localScale.x = 1.0f;
        // The follow camera and the main and preview views are switched off before the umpire's
        // camera takes over.
        if (auto* follow = CricketCameraController::Instance()) follow->DisableCamera();
        s.mainCamera->SetEnabled(false);
        e.ShowPreviewCamera(false);
        s.umpireCamera->SetEnabled(true);
        Transform* cam = s.umpireCamera->transform;
        Vector3 p = s.mainUmpireInitialPosition;
        p.y = 2.0f;
        p.z += 3.0f;
        // Three units in front of the umpire at height 2; the yaw of 180 looks back at him. The
        // drift below lasts 4.5 s, longer than the 2 s wait for the result.
        cam->SetPosition(p);
        cam->SetEulerAngles({5.0f, 180.0f, cam->eulerAngles().z});
        TweenArgs::MoveTo(
            s.umpireCamera->gameObject,
            {{"position", Vector3{s.mainUmpireInitialPosition.x - Random::Range(-6.0f, 10.0f),
                                  Random::Range(1.4f, 4.0f), Random::Range(-8.0f, -6.0f)}},
             {"time", 4.5f}});
        TweenArgs::RotateTo(s.umpireCamera->gameObject, {{"y", 140.0f}, {"time", 4.5f}});
        s.mainUmpireAnimation->Play("Out");
        if (!replay && core) core->PlayGameSound("Cheer");
    } else if (st == "waitForResult") {
        if (!(Time::time > state.stepStartTime + resultWait)) return true;
        // Cleared before reporting, so the wicket is reported once; a replay clears it too but
        // reports nothing.
        myState.clear();
        if (replay) return true;
        BallResult r;
        r.validBall = 1;
        r.canCountBall = 1;
        r.batsmanID = GameState::StrikerIndex;
        r.isWicket = 1;
        r.wicketType = WicketKind::caught;
        r.bowlerID = GameState::CurrentBowlerIndex;
        r.catcherID = slot;
        r.batsmanOut = GameState::StrikerIndex;
        e.cycle.ReportBall(r);
    }
    return true;
}

void Fielding::MakeFieldersToCelebrate(const GameObject* except) {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    // On a run out the one who did not collect the ball appeals: the keeper if the bowler's end
    // took it, and the other way round.
    if (e.bowlerEnd.record.runOutDecision) {
        if (record.runOutCollector == "Fielder10")
            s.keeperAnimation->Play("appealFast");
        else if (record.runOutCollector == "WicketKeeper")
            s.fielder10Animation->Play("appeal");
    }
    // On a free hit that was not overstepped the field does not appeal, though the run-out appeal
    // above has already been started.
    if (e.cycle.lineFreeHit && !e.delivery.record.overStepBall) return;
    for (int i = 0; i < GameEngine::fielderSlots; ++i) {
        GameObject* f = s.fielders[i];
        if (!f || f == except) continue;
        Animation* anim = s.fieldersAnimation[i];
        anim->Play("appeal");
        (*anim)["appeal"].speed = Random::Range(1.3f, 2.3f);
        // For bowled and leg before the fielders keep their facing. The random clip speeds above
        // keep them from moving in step.
        if (e.flight.state.ballState != "bowled" && !e.bowlerEnd.state.lbwAppeal) FaceBall(f);
    }
}
