// Ground fielding: the chasers run to their chase points or at the ball, dive near the rope,
// wait for the ball and gather it with a clip chosen by its height, then throw it to the keeper
// or the bowler's end along an arc that lands at the receiver; the nearest fielder walks to a
// ball that has reached the rope; the thrown ball's flight and hops.
#include <algorithm>
#include <cmath>

#include "engine/BallFlight.h"
#include "engine/BowlerEnd.h"
#include "engine/FieldPlacement.h"
#include "engine/Fielding.h"
#include "engine/GameEngine.h"
#include "engine/Replays.h"
#include "engine/StruckBall.h"
#include "engine/WicketKeeping.h"
#include "match/CricketCameraController.h"
#include "platform/animation/Animation.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/TrailRenderer.h"

namespace {
// Arrival tolerance: within this distance of his chase point a chaser counts as standing on it.
constexpr float onThePoint = 0.17f;
// A ball at this height or above cannot be gathered; the fielder waits for it to drop.
constexpr float pickUpReach = 2.5f;
constexpr float walkSpeed = 1.6f;
// Throws longer than this may be made to fall short.
constexpr float longThrow = 40.0f;

// Clip time turned into frames. A missing animation or clip reads as 0, which callers see as a
// clip that has not begun, except in pickedup, where 0 counts as finished.
float ClipFrame(Animation* anim, const std::string& clip) {
    AnimationState* st = anim ? anim->GetState(clip) : nullptr;
    return st ? st->time * Fielding::framesPerSecond : 0.0f;
}
void FollowCameraHeading(float heading) {
    if (auto* follow = CricketCameraController::Instance()) follow->TakeGroundHeading(heading);
}
}  // namespace

bool Fielding::IsFielderCatchAnimationPlaying(int slot) const {
    Animation* anim = engine.scene.fieldersAnimation[slot];
    for (const char* clip :
         {"diveStraight", "highCatch", "hipCatch", "lowCatch", "sideCatch", "slideAndField"})
        if (IsPlaying(anim, clip)) return true;
    return false;
}

// Called every frame to take one step along his own forward after FaceBall, so restartWalk belongs
// to the first call only; repeating it would restart the clip each frame. With runComplete set he
// plays that clip and does not move.
void Fielding::WalkFielderBack(int slot, bool runComplete, bool restartWalk) {
    Animation* anim = engine.scene.fieldersAnimation[slot];
    if (runComplete) {
        anim->Play("runComplete");
        return;
    }
    if (restartWalk) {
        anim->Stop();
        // The fielders' clip set has no walk of its own: the run, slowed.
        anim->Play(anim->GetClip("walk") ? "walk" : "run");
        if (!anim->GetClip("walk")) (*anim)["run"].speed = 0.4f;
    }
    GameObject* me = engine.scene.fielders[slot];
    FaceBall(me);
    Vector3 forward = me->transform->forward();
    me->transform->SetPosition(me->transform->position() + forward * (walkSpeed * Time::deltaTime));
}

// Builds the arc so that bounceHeight times sin(a) is 2, the release height, and the phase runs
// from a + 180 to 360 in exactly length / speed seconds. Length 30 gives height 5, a = 23.6 and a
// start phase of 203.6, leaving 156.4 degrees to cover over 30.
Fielding::ThrowArc Fielding::ArcFor(float length, float speed) {
    ThrowArc arc{};
    // A fielder standing at the aim point still throws: the arc's arithmetic needs a length.
    arc.length = std::max(length, 1.0f);
    const float h = arc.length / 6.0f;
    float a = 90.0f;
    // Up to length 12 the arc would peak at or below the release height, so the peak is held at 2
    // and the throw starts at its top, phase 270. The branch also keeps the asin argument below 1.
    if (h <= 2.0f) {
        arc.bounceHeight = 2.0f;
    } else {
        arc.bounceHeight = h;
        a = std::asin(2.0f / h) * GameEngine::radToDeg;
    }
    arc.bouncePhase = a + 180.0f;
    arc.bouncePhaseRate = (180.0f - a) / arc.length * speed;
    return arc;
}

// ---- the ground-fielding states -------------------------------------------------------------

bool Fielding::GroundTurn(int k, const std::string& st) {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    const int slot = state.activeFielders[k];
    GameObject* me = s.fielders[slot];
    Animation* anim = s.fieldersAnimation[slot];
    // A reference into the vector: calling Engage during the turn could reallocate the list and
    // leave it dangling.
    std::string& myState = state.fielderStates[k];
    const bool replay = e.replays.replayMode;
    const Vector3 ballAt = s.ball->transform->position();
    const float ballSpeed = std::max(e.flight.state.ballSpeed, 0.01f);
    GameObject* point = s.fielderChasePoints[slot];
    const float dt = Time::deltaTime;

    if (st == "goForChase") {
        // The chase is over because the ball is at the rope or in someone's hand. He winds down
        // until his clip passes frame 50 or he is more than 70 from the centre, then goes on to
        // stopChasing.
        if (e.struck.state.ballOnboundaryLine || state.fielder10HasBall) {
            if (state.fieldingResult == "wicket") return true;
            WindDownNearBall(k, true);
            if (ClipFrame(anim, "runComplete") > 50.0f ||
                GroundDistance(s.groundCenterPoint, me) > 70.0f)
                myState = "stopChasing";
            return true;
        }
        if (Distance3D(me, s.ballTimingOrigin) < nearTheBat) {
            TurnAbout(slot);
            return true;
        }
        // Measured from the bat: once the ball is farther out than his chase point, waiting there
        // is useless and he runs at the ball itself.
        const bool passed =
            Distance3D(s.ballTimingOrigin, s.ball) > Distance3D(s.ballTimingOrigin, point);
        if (passed) {
            StepTowards(me, ballAt, state.fielder10RunSpeed);
            FaceBall(me);
            return true;
        }
        const float d = Distance3D(me, point);
        const bool designated = state.designatedCatcher.get() == me;
        if (d <= onThePoint) {
            anim->Play("idle");
            me->transform->LookAt(s.ballTimingOrigin->transform);
            myState = "waitToPick";
        } else if (!designated && d >= 2.0f && d <= 5.0f &&
                   Distance3D(s.ball, point) / ballSpeed <
                       d / std::max(state.fielder10RunSpeed, 0.01f) &&
                   ballAt.y < 0.5f &&
                   GroundDistance(s.groundCenterPoint, me) > StruckBall::boundaryRadius - 5.0f) {
            // Reached only by a chaser 2 to 5 short of his point, near the rope, with a low ball
            // that will beat him there. With 4 to run at speed 6 he needs 0.67 s, while a ball 5
            // away at speed 20 needs 0.25 s, so he dives.
            myState = "diveToField";
            anim->Play("diveStraight");
        } else if (!designated && Distance3D(me, s.ballCatchingSpot) > 3.0f) {
            const Vector3 target = point->transform->position();
            StepTowards(me, target, state.fielder10RunSpeed);
            me->transform->LookAt(target);
            // Farther away after the step than before it means he overshot. He is put on the
            // point, keeping his own height; otherwise he could swing back and forth without
            // coming within onThePoint.
            if (Distance3D(me, point) > d) {
                Vector3 p = me->transform->position();
                me->transform->SetPosition({target.x, p.y, target.z});
            }
        } else {
            // Left for the designated catcher, and for a chaser who has come within 3 of the
            // catching spot.
            myState = "waitAndSeeTheCatch";
            anim->Play("idle");
        }
    } else if (st == "stopChasing") {
        // Loses 2.8 per second, so one man slowing from 7 to 1 takes about 2.1 s. The speed is
        // shared by all fielders: each man in this state takes his own share off it, and anyone
        // still running on it slows as well.
        if (state.fielder10RunSpeed > 1.0f) {
            state.fielder10RunSpeed -= 2.8f * dt;
            StepTowards(me, ballAt, state.fielder10RunSpeed);
        }
        if (state.fielder10RunSpeed <= 1.0f && !IsPlaying(anim, "Drumsel_FielderIdle0")) {
            state.fielder10RunSpeed = 0.0f;
            anim->CrossFade("Drumsel_FielderIdle05", 0.1f);
        }
    } else if (st == "diveToField") {
        AnimationState* dive = anim->GetState("diveStraight");
        // He slides on at two thirds of the run speed for the first 15 frameTimes of the clip,
        // then the dive ends, as it also does if the clip stops early.
        if (IsPlaying(anim, "diveStraight") && dive && dive->time < 15.0f * frameTime)
            StepTowards(me, point->transform->position(), state.fielder10RunSpeed / 1.5f);
        else
            myState = "diveEnd";
    } else if (st == "waitToPick") {
        FollowCameraHeading(e.flight.ballAngle);
        if (state.fielder10HasBall) myState = "stopChasing";
        // Starts the clip about seven frames before the ball arrives. At ball speed 20 and a
        // frameTime of 0.04 that is 5.6, so he begins when the ball is under 6.6 away.
        if (GroundDistance(me, s.ball) - 1.0f < frameTime * 7.0f * ballSpeed) {
            // How far from him the ball would stop rolling. Under 2 it is nearly spent when it
            // arrives, so the low clip is chosen whatever its height now; otherwise height
            // decides, and 1.4 gives sideCatch.
            const float g =
                std::fabs(e.struck.state.rollDistance - GroundDistance(s.ballTimingOrigin, me));
            const float y = ballAt.y;
            state.catchClip = g < 2.0f || y < 0.7f ? "lowCatch"
                              : y < 1.33f          ? "hipCatch"
                              : y < 2.0f           ? "sideCatch"
                                                   : "highCatch";
            anim->Play(state.catchClip);
            (*anim)[state.catchClip].speed = 1.0f;
            me->transform->LookAt(s.ballTimingOrigin->transform);
            myState = "pickupAttempt";
            state.fielder10RunSpeed = 0.0f;
            // Set already at the start of the attempt: it sends the men still in goForChase into
            // their wind-down before the ball is in hand.
            state.fielder10HasBall = true;
        }
    } else if (st == "pickupAttempt") {
        FollowCameraHeading(e.flight.ballAngle);
        state.ballFielded = true;
        StopOtherChasers(me);
        // In a replay only the recorded man may gather. Any other waits until the ball is more
        // than 10 away, then runs again, with clip speeds put back to 1 because the gathering may
        // have doubled them.
        if (replay && k != record.recordedPickUpIndex) {
            if (GroundDistance(me, s.ball) > 10.0f) {
                for (const char* clip : {"run", "idle", "lowCatch", "hipCatch", "sideCatch",
                                         "highCatch", "throw", "runComplete"})
                    if (AnimationState* c = anim->GetState(clip)) c->speed = 1.0f;
                myState = "goForChase";
                anim->Play("run");
            }
            return true;
        }
        if (ballAt.y >= pickUpReach) return true;
        // The place in the engaged list is recorded, not the slot, so a replay matches only if the
        // fielders are engaged in the same order.
        if (!replay) record.recordedPickUpIndex = k;
        const float t = ClipFrame(anim, state.catchClip);
        // From frame 5 the clip is corrected if the ball has risen or dropped. Between 0.4 and 0.5
        // nothing changes, which keeps a ball near the limit from flipping the clip each frame;
        // sideCatch is never swapped.
        if (t >= 5.0f) {
            const std::string& c = state.catchClip;
            const float y = ballAt.y;
            std::string next;
            if ((c == "hipCatch" || c == "highCatch") && y < 0.4f)
                next = "lowCatch";
            else if ((c == "lowCatch" || c == "highCatch") && y > 0.5f && y < 1.3f)
                next = "hipCatch";
            else if ((c == "lowCatch" || c == "hipCatch") && y >= 1.3f)
                next = "highCatch";
            if (!next.empty()) {
                anim->CrossFade(next, 0.3f);
                (*anim)[next].speed = 2.0f;
                state.catchClip = next;
            }
        }
        // The ball is taken at frame 7, or sooner if it is already within 1 of drawing level with
        // him as seen from the bat; otherwise a fast ball would run past before the clip got
        // there.
        if (t >= 7.0f || GroundDistance(s.ballTimingOrigin, s.ball) >
                             GroundDistance(s.ballTimingOrigin, me) - 1.0f) {
            // The ball in his hand replaces the live one, whose flight is paused so that it does
            // not travel on unseen.
            s.fieldersBallInHand[slot]->SetActive(true);
            e.ShowBall(false);
            e.flight.state.pauseTheBall = true;
            state.gathererSlot = slot;
            myState = "pickedup";
            if (s.batsman->transform->position().z < 8.0f && !state.catchClip.empty())
                (*anim)[state.catchClip].speed = 2.0f;
        }
        // Cleared on each frame of the attempt that gets this far, so the wait in pickedup counts
        // from zero.
        state.throwTimer = 0.0f;
    } else if (st == "pickedup") {
        // An unfinished catchClip marks the first half of this state; clearing it lets later
        // frames move on to the throw.
        if (!state.catchClip.empty()) {
            const float t = ClipFrame(anim, state.catchClip);
            if (t > 23.0f || t == 0.0f) {
                anim->Play("throw");
                (*anim)["throw"].speed = FieldingThrowSpeed();
                state.catchClip.clear();
            }
            return false;
        }
        state.ballFielded = true;
        // Frames between the start of the throw and the release. When the user fields, a
        // controlFactor of 0.4 gives 7 * 0.6 = 4.2 frames, so better control lets the ball go
        // sooner.
        const float w = UserFields() ? 7.0f * (1.0f - engine.struck.controlFactor) : 7.0f;
        if (!IsPlaying(anim, "throw")) return true;
        // Chosen once and then kept, since a second choice could change the target in mid-throw.
        // The bowler's end needs a man waiting there and strictly nearer than the keeper; a tie
        // goes to the keeper. A replay uses the recorded choice.
        if (!replay && record.runOutCollector.empty()) {
            if (GroundDistance(me, s.fielder10) < GroundDistance(me, s.wicketKeeper) &&
                e.bowlerEnd.state.bowlerEndStatus == "waitForBall") {
                record.runOutCollector = "Fielder10";
                state.throwTarget = s.fielder10;
            } else {
                record.runOutCollector = "WicketKeeper";
                state.throwTarget = s.wicketKeeper;
            }
        }
        state.ballThrown = true;
        if (record.runOutCollector == "Fielder10") me->transform->LookAt(s.fielder10->transform);
        state.throwTimer += dt;
        // Release can decline while the keeper is not ready. The state then stays pickedup and the
        // timer stays past its limit, so the next frame with the throw clip playing tries again.
        if (state.throwTimer >= w * frameTime) Release(k, slot);
    } else if (st == "goToBoundary") {
        WalkFielderBack(slot, false, true);
        myState = "goingToBoundary";
    } else if (st == "goingToBoundary") {
        if (GroundDistance(me, s.ball) >= 1.25f) {
            WalkFielderBack(slot, false, false);
        } else if (!e.flight.state.pauseTheBall) {
            // Picked from the height at his first frame in reach and then kept, so a ball still
            // moving cannot change the clip halfway. A height of 1.1 gives hipCatch.
            const float y = ballAt.y;
            std::string& clip = state.boundaryFielderClip;
            if (clip.empty())
                clip = y >= 1.75f   ? "highCatch"
                       : y >= 1.25f ? "chestCatch"
                       : y >= 1.0f  ? "hipCatch"
                                    : "runAndFieldForward";
            // Before frame 8 the clip is started and the ball slowed to at most 0.5 so that it
            // stays within reach; from frame 8 he takes it. Pausing the ball then closes this
            // branch for the following frames.
            const float t = ClipFrame(anim, clip);
            if (t >= 26.0f) {
            } else if (t >= 8.0f) {
                anim->Play(clip);
                s.fieldersBallInHand[slot]->SetActive(true);
                e.ShowBall(false);
                e.flight.state.pauseTheBall = true;
                state.gathererSlot = slot;
            } else if (!anim->IsPlaying(clip)) {
                anim->Play(clip);
                e.flight.state.ballSpeed = std::min(e.flight.state.ballSpeed, 0.5f);
                Debug::Log("Ball Speed : " + std::to_string(e.flight.state.ballSpeed));
            }
        }
    }
    return true;
}

// Puts the ball at the thrower's hand, picks the aim point by the receiver's stump side, then sets
// heading, speed and arc. The receiver is told to wait only once he is known to be the target.
void Fielding::Release(int /*k*/, int slot) {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    const bool replay = e.replays.replayMode;
    GameObject* me = s.fielders[slot];
    // The throw leaves from the thrower's own hand: the loop's slot, whatever his name.
    Transform* hand = s.fieldersBallRefTransform[slot];
    Vector3 from = hand->position();
    // Has to agree with the 2.0 in ArcFor, which starts the arc's phase at that height.
    from.y = 2.0f;
    hand->SetPosition(from);
    s.fieldersBallInHand[slot]->SetActive(false);
    e.ShowBall(true);
    s.ball->transform->SetPosition(from);

    GameObject* aim = nullptr;
    float length = 0.0f;
    if (record.runOutCollector == "Fielder10") {
        const std::string& side = e.bowlerEnd.fielder10StumpSide;
        aim = side == "straightDown" ? s.stump2Crease.get()
              : side == "offSide"    ? s.fielderOffSideBallStumping.get()
              : side == "legSide"    ? s.fielderLegSideBallStumping.get()
                                     : s.fielderStraightBallStumping.get();
        e.bowlerEnd.state.bowlerEndStatus = "waitToCollect";
        s.fielder10->transform->LookAt(me->transform);
        s.keeperAnimation->CrossFade("idle");
        length = Distance3D(me, aim) + 1.0f;
        // Roughly half of the long throws land 5 to 8 short: a length of 50 becomes 42 to 45. The
        // shortfall is kept because MoveThrownBall sizes the hops from it.
        if (length > longThrow && Random::Range(1, 10) <= 5) {
            const float shortfall = Random::Range(5.0f, 8.0f);
            length -= shortfall;
            state.throwDistance = shortfall;
        }
    } else {
        if (!e.keeper.state.keeperReadyToCollect) return;  // the ball waits in his hand
        const std::string& side = e.keeper.keeperStumpSide;
        aim = side == "offSide"   ? s.keeperOffSideStumpingSpot.get()
              : side == "legSide" ? s.keeperLegSideStumpingSpot.get()
                                  : s.keeperStraightStumpingSpot.get();
        e.keeper.state.wicketKeeperStatus = "waitToCollect";
        s.wicketKeeper->transform->LookAt(me->transform);
        s.fielder10Animation->CrossFade("idle");
        length = Distance3D(me, aim);
        if (length > longThrow && Random::Range(1, 10) <= 5) {
            // To the keeper the shortfall can reach half the length, so a throw of 60 lands
            // anywhere from 30 to 55 along the way.
            const float shortfall = Random::Range(5.0f, length * 0.5f);
            length -= shortfall;
            state.throwDistance = shortfall;
        }
    }
    // The random shortfall drawn above is overwritten, so the replayed throw lands where the
    // recorded one did.
    if (replay) {
        length = record.recordedThrowLength;
        state.throwDistance = record.recordedThrowShortfall;
    } else {
        record.recordedThrowLength = length;
        record.contactKind = "picked";
        record.recordedThrowShortfall = state.throwDistance;
    }
    FlightState& f = e.flight.state;
    e.flight.ballAngle = FieldPlacement::AngleBetweenObjects(s.fieldersBallRef[slot], aim);
    f.ballSpeed = throwSpeed;
    Debug::Log("Ball Speed : " + std::to_string(f.ballSpeed));
    // Needs the final length and the speed just set, since the phase rate is worked out from both.
    const ThrowArc arc = ArcFor(length, f.ballSpeed);
    f.bounceHeight = arc.bounceHeight;
    f.pauseTheBall = false;
    f.ballState = "throw";
    f.bouncePhase = arc.bouncePhase;
    e.flight.bouncePhaseRate = arc.bouncePhaseRate;
    state.throwAim = aim;
    // The entry is looked up by slot; changing its state also ends the calls to Release from
    // pickedup.
    for (std::size_t k = 0; k < state.activeFielders.size(); ++k)
        if (state.activeFielders[k] == slot) state.fielderStates[k] = "throw";
    Debug::Log("Throw");
}

// ---- the boundary collector ---------------------------------------------------------------------

void Fielding::BoundaryCollector() {
    const StruckState& b = engine.struck.state;
    // An index other than -1 means a man has been sent already, so the choice is made once for a
    // ball.
    if (!b.ballOnboundaryLine || state.boundaryFielderIndex != -1 || b.ballOverAdBoards) return;
    if (!b.ballStoppedAtBoards &&
        !(engine.flight.state.ballSpeed < StruckBall::speedThresholdDuringBoundary))
        return;
    // Storing the result overwrites the index left by the search. With nobody within 20 it returns
    // to -1, and a later call can try again.
    state.boundaryFielderIndex =
        FindNearestFielder(engine.scene.ball->transform->position(), 20.0f);
    const int k = state.boundaryFielderIndex;
    // A man in the middle of a catching clip is not sent walking, yet he keeps the index, so no
    // one else is chosen.
    if (k != -1 && !IsFielderCatchAnimationPlaying(state.activeFielders[k]))
        state.fielderStates[k] = "goToBoundary";
}

// ---- the thrown ball ----------------------------------------------------------------------------

void Fielding::MoveThrownBall() {
    GameEngine& e = engine;
    FlightState& f = e.flight.state;
    if (f.ballState == "throw" && !f.pauseTheBall) {
        if (e.scene.ballTrail) e.scene.ballTrail->time = 0.05f;
        e.flight.BallMovement(Time::deltaTime);
        // Phase 360 is the landing. Restarting at 180 begins a hop 0.75 high at four fifths of the
        // speed. With a shortfall of 6 and speed falling from 20 to 16, the rate is 90 / 6 * 16 =
        // 240 degrees a second: the hop lasts 0.75 s and covers 12, twice the shortfall.
        if (f.bouncePhase >= 360.0f) {
            f.bouncePhase = 180.0f;
            f.ballSpeed *= 0.8f;
            f.bounceHeight = 0.75f;
            // A throw that fell short hops on; the rate needs a distance to divide by.
            e.flight.bouncePhaseRate = 90.0f / std::max(state.throwDistance, 1.0f) * f.ballSpeed;
        }
    }
    // Runs on every call, thrown or not, because the clock has to advance while the ball is still
    // loose.
    CountShotClock();
}
