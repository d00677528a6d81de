// Who fields a struck ball: every field fielder within the search window of the ball's heading
// is engaged, as a catcher when he reaches the catching spot before the ball, else as a chaser
// with his own chase point along the ball's path; the quickest catcher takes the catch. Also the
// geometry and list operations the rest of the fielding shares.
#include <cmath>

#include "engine/BallContact.h"
#include "engine/BallCycle.h"
#include "engine/BallFlight.h"
#include "engine/FieldPlacement.h"
#include "engine/Fielding.h"
#include "engine/GameEngine.h"
#include "engine/StruckBall.h"
#include "engine/WicketKeeping.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "state/GameState.h"

namespace {
// Degrees to either side of the ball's heading. The test is strict, so a fielder at exactly 25 is
// left out.
constexpr float window = 25.0f;
constexpr float hardWindow = 20.0f;
constexpr float bestTimeStart = 100.0f;
// Nearer than this to the struck point a fielder does not start his run clip.
constexpr float runClipFrom = 8.0f;

// Heading 0 runs along +x and 90 along +z; a negative a lands behind the origin. With ground false
// the point keeps the height it already had.
void MoveTo(GameObject* point, const Vector3& origin, float heading, float a, bool ground) {
    Vector3 p = point->transform->position();
    p.x = origin.x + a * std::cos(heading * GameEngine::degToRad);
    p.z = origin.z + a * std::sin(heading * GameEngine::degToRad);
    if (ground) p.y = 0.0f;
    point->transform->SetPosition(p);
}
}  // namespace

// Smallest turn between two headings, both expected within one 0 to 360 turn. Past 180 the short
// way round crosses zero: 350 against 10 differs by 340, which becomes 10 + 360 - 350 = 20.
float Fielding::HeadingDifference(float ballAngle, float bearing) {
    float diff = std::fabs(ballAngle - bearing);
    if (diff > 180.0f)
        diff = ballAngle > bearing ? bearing + 360.0f - ballAngle : 360.0f - bearing + ballAngle;
    return diff;
}

float Fielding::Distance3D(const GameObject* a, const GameObject* b) {
    return Vector3::Distance(a->transform->position(), b->transform->position());
}

float Fielding::GroundDistance(const GameObject* a, const GameObject* b) {
    Vector3 pa = a->transform->position();
    Vector3 pb = b->transform->position();
    return std::hypot(pa.x - pb.x, pa.z - pb.z);
}

bool Fielding::IsSlipFielder(const GameObject* fielder) const {
    for (const auto& slip : engine.field.state.slipFielders)
        if (slip.get() == fielder) return true;
    return false;
}

// The two lists run in parallel: entry k of one belongs to entry k of the other, so they must be
// cleared and grown together.
void Fielding::ClearEngaged() {
    state.activeFielders.clear();
    state.fielderStates.clear();
}

void Fielding::Engage(int slot, const std::string& fielderState) {
    state.activeFielders.push_back(slot);
    state.fielderStates.push_back(fielderState);
}

// Rewrites only entries still in goForChase; a man already waiting, diving or gathering keeps his
// state.
void Fielding::StopOtherChasers(const GameObject* keep) {
    if (state.activeFielders.size() < 2) return;
    for (std::size_t k = 0; k < state.activeFielders.size(); ++k)
        if (engine.scene.fielders[state.activeFielders[k]].get() != keep &&
            state.fielderStates[k] == "goForChase")
            state.fielderStates[k] = "stopChasing";
}

// Returns a place in activeFielders, not a fielder slot, or -1 when nobody is engaged or the
// nearest man is beyond radius. boundaryFielderIndex is written on the way even for a man out of
// reach, so the caller has to store the result over it.
int Fielding::FindNearestFielder(const Vector3& point, float radius) {
    int nearest = -1;
    float best = 0.0f;
    for (std::size_t k = 0; k < state.activeFielders.size(); ++k) {
        Vector3 p = engine.scene.fielders[state.activeFielders[k]]->transform->position();
        float d = std::hypot(p.x - point.x, p.z - point.z);
        if (nearest < 0 || d < best) {
            nearest = static_cast<int>(k);
            best = d;
            state.boundaryFielderIndex = nearest;
        }
    }
    return nearest >= 0 && best <= radius ? nearest : -1;
}

void Fielding::SetActiveFielders() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    // Leaves before anything is reset, so the engaged lists and the catcher stay as they were.
    if (e.keeper.state.edgeToKeeper) return;
    float searchWindow = window;
    state.fielder10RunSpeed = runSpeed;
    if (GameState::difficultyMode == "hard" && e.cycle.battingController == "user") {
        state.fielder10RunSpeed = hardRunSpeed;
        searchWindow = hardWindow;
    }
    state.designatedCatcher = {};
    state.catcherSlot = -1;
    ClearEngaged();
    float bestTime = bestTimeStart;

    const float heading = e.flight.ballAngle;
    const float ballSpeed = std::max(e.flight.state.ballSpeed, 0.01f);
    const float shotDistance = e.struck.state.shotDistance;
    const float margin = state.catchSpotMargin;
    const Vector3 origin = s.ballTimingOrigin->transform->position();
    const bool leftHander = e.cycle.currentBatsmanHand == "left";

    for (int i = 0; i < e.field.fielderCount && i < GameEngine::fielderSlots; ++i) {
        GameObject* me = s.fielders[i];
        const float diff = HeadingDifference(heading, e.contact.fielderBearings[i]);
        // The negated less-than also skips a NaN difference.
        if (!(diff < searchWindow)) continue;
        if (IsSlipFielder(me)) {
            // A slip passes a second test on h. For a right-hander, heading 100 with h 280 engages
            // him, but heading 120 with h 280 does not, since from 110 on h must reach 285. For a
            // left-hander no slip is engaged at a heading of 50 or less.
            const float h = FieldPlacement::AngleBetweenObjects(me, s.ball);
            const bool engaged =
                leftHander ? (heading > 50.0f && heading < 75.0f && h <= 255.0f) ||
                                 (heading >= 75.0f && h > 255.0f)
                           : (heading < 110.0f && h < 285.0f) || (heading >= 110.0f && h >= 285.0f);
            if (!engaged) continue;
        }
        Animation* anim = s.fieldersAnimation[i];
        if (Distance3D(me, s.ballTimingOrigin) > runClipFrom) {
            anim->Play("run");
            (*anim)["run"].speed = 1.0f;
        }
        (*anim)["run"].time = Random::Range(0.0f, (*anim)["run"].length());

        // A race to the catching spot. With shotDistance 40, margin 1 and ball speed 20 the ball
        // takes 1.95 s; a fielder 12 away running at 6 needs 2.0 s and so becomes a chaser. A dead
        // heat also makes him a chaser.
        const float tFielder = Distance3D(me, s.ballCatchingSpot) / state.fielder10RunSpeed;
        const float tBall = (shotDistance - margin) / ballSpeed;
        if (tFielder < tBall) {
            Engage(i, "goForCatch");
            // Each man who wins the race is engaged for the catch, but only the quickest is
            // designated; on equal times the lower slot keeps it.
            if (tFielder < bestTime) {
                bestTime = tFielder;
                state.designatedCatcher = s.fielders[i];
                state.catcherSlot = i;
                state.collectDistance = shotDistance;
            }
            continue;
        }
        Engage(i, "goForChase");

        // The chase point: the nearest point of the ball's path, or where the ball lands.
        GameObject* point = s.fielderChasePoints[i];
        const float dist = e.contact.fielderDistances[i];
        // Right triangle from the origin: side is his distance off the ball's line and a the
        // distance along it to the nearest point. At dist 50 and diff 20, side is 17.1 and a is
        // 47.0. The max keeps rounding from giving sqrt a negative number.
        const float side = dist * std::sin(diff * GameEngine::degToRad);
        float a = std::sqrt(std::max(dist * dist - side * side, 0.0f));
        MoveTo(point, origin, heading, a, true);
        // The nearest point would be passed while the ball is still in the air, so he heads for
        // the landing spot, drawn back in steps of 2 if that lies over the rope. The lower bound
        // on a ends the loop even when no point on the line is inside.
        if (a < shotDistance) {
            a = shotDistance;
            MoveTo(point, origin, heading, a, false);
            while (GroundDistance(s.groundCenterPoint, point) > StruckBall::boundaryRadius &&
                   a > -StruckBall::boundaryRadius) {
                a -= 2.0f;
                MoveTo(point, origin, heading, a, false);
            }
        } else {
            // The ball's travel in nine frameTimes; taking it off means he counts as early only
            // when at least that far ahead of the ball.
            const float slack = frameTime * 9.0f * ballSpeed;
            // Both lambdas read a and the point by reference, so MoveTo has to follow each change
            // of a before the times are compared again.
            auto fielderTime = [&] { return Distance3D(me, point) / state.fielder10RunSpeed; };
            auto ballTime = [&] { return (a - slack) / ballSpeed; };
            if (fielderTime() < ballTime()) {
                // Early: come forward to the last point where he is still early.
                do {
                    a -= 1.0f;
                    MoveTo(point, origin, heading, a, false);
                } while (fielderTime() < ballTime() && a > -StruckBall::boundaryRadius);
                // Undoes the step that broke the condition: early at 46 and 45 but not at 44 puts
                // him back at 45.
                a += 1.0f;
                MoveTo(point, origin, heading, a, false);
            } else if (fielderTime() > ballTime()) {
                // Late: go back along the path while inside the rope.
                while (GroundDistance(s.groundCenterPoint, point) <
                       StruckBall::boundaryRadius - 3.0f) {
                    a += 1.0f;
                    MoveTo(point, origin, heading, a, false);
                    if (fielderTime() <= ballTime()) break;
                }
            }
        }
        // The nearest chase point beyond the landing spot wins. Once a catcher is designated the
        // value is shotDistance itself, which no such a can undercut.
        if (a > shotDistance && a < state.collectDistance) state.collectDistance = a;
    }
    if (state.collectDistance > maxCollectDistance) state.collectDistance = maxCollectDistance;
    MoveTo(s.fielder10FocusObject, origin, heading, state.collectDistance, false);
}
