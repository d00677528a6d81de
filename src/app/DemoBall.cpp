// The ball demo: two invented sides, the match scene, and a component that bowls real
// deliveries of every bowler type from both sides of the wicket, by the computer and by a
// scripted user, printing a "delivery ..." line for each once the ball is over: its runs, the
// fielder who gathered it, whether it was caught and how a batsman was out; a four, six or
// wicket is then replayed.
#include "app/DemoBall.h"

#include <cstdio>
#include <string>

#include "engine/BallContact.h"
#include "engine/BallCycle.h"
#include "engine/BallFlight.h"
#include "engine/BowlerZoom.h"
#include "engine/Fielding.h"
#include "engine/GameEngine.h"
#include "engine/Replays.h"
#include "engine/Running.h"
#include "engine/ShotPlay.h"
#include "engine/StruckBall.h"
#include "engine/WicketKeeping.h"
#include "match/BattingControls.h"
#include "match/BowlingControls.h"
#include "match/MatchPanels.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/GameScene.h"
#include "state/BallResult.h"
#include "state/GameState.h"

namespace {

// One demo ball's set-up.
struct Variant {
    int field;
    const char* strikerHand;
    int bowlerTypeCode;  // 0 fast, 1 and 2 spin, 3 medium
    const char* bowlerHand;
    const char* bowlerSide;
    bool userBowls;   // a scripted user: both locks at set fills, the marker nudged by arrows
    float speedFill;  // where the user stops the speed meter
    int swipe;        // the scripted user batting: his swipe's direction, 1 .. 8
    bool lofted;
};
constexpr Variant variants[] = {
    {1, "right", 0, "right", "right", false, 0, 1, false},
    {12, "right", 3, "right", "left", true, 0.8f, 0, false},
    {5, "left", 1, "right", "right", false, 0, 2, true},
    {19, "left", 0, "left", "left", true, 0.95f, 0, false},
    {8, "right", 2, "left", "left", false, 0, 8, true},
    {23, "left", 3, "right", "right", false, 0, 3, false},
    {3, "right", 1, "right", "left", true, 0.5f, 0, false},
    {15, "right", 0, "right", "right", true, 0.3f, 0, false},
};

// Bowls one delivery after another: asks for the ball, opens the bowling panel once the camera
// is behind the bowler (as the match controller would), plays the scripted user's locks and
// aim, and prints one line per delivery once it has reached the batsman.
class DemoBallDriver : public Component {
public:
    void Start() override { Next(); }
    void Update() override {
        auto* engine = GameEngine::Instance();
        if (!engine) return;
        const Variant& v = variants[(index - 1) % std::size(variants)];
        float since = Time::time - stepAt;
        switch (step) {
            case Step::zoom:
                if (engine->zoom.state.canShowFCLPowers) {
                    MatchPanels::HideBowlingControls(false);
                    MatchPanels::OpenBowlingControls();
                    Advance(v.userBowls ? Step::speedLock : Step::runUp);
                }
                break;
            case Step::speedLock:
                if (since > 0.8f) {
                    if (auto* panel = BowlingControls::Instance(); panel && panel->SpeedBallFill)
                        panel->SpeedBallFill->SetFillAmount(v.speedFill);
                    MatchPanels::LockBowlingSpeed();
                    Advance(Step::angleLock);
                }
                break;
            case Step::angleLock:
                if (since > 0.7f) {
                    MatchPanels::LockBowlingAngle();
                    Advance(Step::runUp);
                }
                break;
            case Step::runUp:
                // The scripted user pushes the marker towards the off side for half a second.
                if (v.userBowls && engine->action == BallAction::runUp && !aimed) {
                    Input::InjectKeyDown(KeyCode::LeftArrow);
                    aimed = true;
                    aimUntil = Time::time + 0.25f;
                }
                if (aimed && aimUntil > 0 && Time::time > aimUntil) {
                    Input::InjectKeyUp(KeyCode::LeftArrow);
                    aimUntil = 0;
                }
                if (engine->action == BallAction::ballLive) {
                    pitch = engine->scene.bowlingSpotGO->transform->position();
                    pitchSpeed = engine->flight.state.ballSpeed;
                    // The batting panel's meter, as the match controller shows it.
                    if (!v.userBowls) {
                        MatchPanels::HideBattingControls(false);
                        MatchPanels::ShowTimingMeter();
                    }
                    Advance(Step::flight);
                }
                break;
            case Step::flight:
                // The scripted batsman swipes as the ball passes mid-pitch.
                if (!v.userBowls && !swiped && engine->scene.ball->transform->position().z > 0.0f) {
                    engine->ShotSelected(v.lofted, v.swipe);
                    swiped = true;
                }
                if (engine->action == BallAction::ballPlayed || engine->flight.state.wideTested ||
                    since > 4.0f)
                    Advance(Step::played);
                break;
            case Step::played: {
                // Every ball is the engine's to end: fielded and thrown back, caught, at the
                // rope, taken by the keeper, or given out by the umpire.
                const bool inField = engine->contact.state.batContactMade &&
                                     engine->action == BallAction::ballPlayed &&
                                     !engine->keeper.state.edgeCatch;
                RunningState& run = engine->running.state;
                // The scripted user calls every run he can while no one has the ball.
                if (inField && !v.userBowls && run.runsPossible &&
                    !engine->fielding.state.ballFielded &&
                    (run.bowlerEndState == "backToCrease" || run.bowlerEndState == "comeToHalt"))
                    engine->InitRun(true);
                if (const auto& r = engine->cycle.reported) {
                    Finish(*engine, v, ResultText(*r));
                    // A four, a six or a wicket is shown again, as the match shows it after
                    // its banner.
                    if (r->isBoundary || r->isWicket) {
                        engine->ShowReplay();
                        Advance(Step::replay);
                    }
                } else if (since > 60.0f) {
                    Finish(*engine, v,
                           "not ended by the engine, ball " + engine->flight.state.ballState);
                }
                break;
            }
            case Step::replay:
                // The replay ends by itself; one that runs on is skipped, as a tap would.
                if (!engine->replays.replayMode) {
                    std::printf("replay: ended\n");
                    Advance(Step::done);
                } else if (since > 30.0f) {
                    engine->SkipReplay();
                    std::printf("replay: skipped\n");
                    Advance(Step::done);
                }
                break;
            case Step::done:
                if (since > 0.5f) Next();
                break;
        }
    }

private:
    enum class Step { zoom, speedLock, angleLock, runUp, flight, played, replay, done };

    static std::string ResultText(const BallResult& r) {
        if (r.isBoundary && r.validBall == 1) return r.runsScored == 6 ? "six" : "four";
        std::string text;
        if (r.isWicket) text = std::string(WicketKind::Name(r.wicketType)) + ", ";
        if (r.validBall == 0) text += r.canCountBall == 0 ? "wide, " : "no-ball, ";
        return text + std::to_string(r.runsScored + r.extraRun) + " run(s)";
    }

    void Finish(GameEngine& engine, const Variant& v, const std::string& result) {
        Print(engine, v);
        PrintResult(result);
    }

    void PrintResult(const std::string& result) {
        std::printf("result: %s\n", result.c_str());
        std::fflush(stdout);
        Advance(Step::done);
    }

    void Advance(Step next) {
        step = next;
        stepAt = Time::time;
    }

    void Next() {
        auto* engine = GameEngine::Instance();
        if (!engine) return;
        const Variant& v = variants[index++ % std::size(variants)];
        GameState::powerPlay = v.field <= 10;
        GameState::fielderChangeIndex = v.field;
        GameState::computerFielderChangeIndex = v.field;
        GameState::strikerHand = v.strikerHand;
        GameState::bowlerTypeCode = v.bowlerTypeCode;
        GameState::bowlerHand = v.bowlerHand;
        GameState::BowlingTeamIndex = v.userBowls ? 0 : 1;
        GameState::BattingTeamIndex = v.userBowls ? 1 : 0;
        engine->cycle.bowlerSide = v.bowlerSide;
        engine->BowlNextBall(v.userBowls ? "computer" : "user", v.userBowls ? "user" : "computer");
        MatchPanels::HideFieldPanel(false);
        MatchPanels::UpdateScoreStrip();
        MatchPanels::UpdateStripText(std::string(v.userBowls ? "You bowl " : "Computer bowls ") +
                                     engine->cycle.currentBowlerType + " from the " +
                                     engine->cycle.bowlerSide + " to a " + v.strikerHand +
                                     "-hander");
        MatchPanels::HideBattingControls(true);
        MatchPanels::HideTimingMeter();
        aimed = false;
        swiped = false;
        aimUntil = 0;
        Advance(Step::zoom);
    }

    void Print(GameEngine& engine, const Variant& v) {
        const std::string& shot = engine.shot.state.shotPlayed;
        const std::string& met = engine.contact.state.firstMet;
        const int gatherer = engine.fielding.GathererSlot();
        auto* batting = BattingControls::Instance();
        std::string verdict = batting && batting->battingTimingNeedleText && !v.userBowls
                                  ? batting->battingTimingNeedleText->text
                                  : std::string();
        std::printf(
            "delivery type=%s hand=%s side=%s bowler=%s speed=%.2f pitch=(%.2f, %.2f) "
            "wide=%s shot=%s verdict=%s contact=%s runs=%d fielder=%s caught=%s out=%s\n",
            engine.cycle.currentBowlerType.c_str(), engine.cycle.currentBowlerHand.c_str(),
            engine.cycle.bowlerSide.c_str(), v.userBowls ? "user" : "computer", pitchSpeed, pitch.x,
            pitch.z, engine.flight.record.wideBall ? "yes" : "no",
            shot.empty() ? "none" : shot.c_str(), verdict.empty() ? "none" : verdict.c_str(),
            met.empty() ? "none" : met.c_str(), engine.running.state.currentBallNoOfRuns,
            gatherer < 0 ? "none" : ("Fielder" + std::to_string(gatherer)).c_str(),
            engine.fielding.state.fieldingResult == "wicket" ? "yes" : "no",
            engine.cycle.reported && engine.cycle.reported->isWicket
                ? WicketKind::Name(engine.cycle.reported->wicketType)
                : "none");
        std::fflush(stdout);
    }

    int index = 0;
    Step step = Step::zoom;
    float stepAt = 0;
    bool aimed = false;
    bool swiped = false;
    float aimUntil = 0;
    Vector3 pitch;
    float pitchSpeed = 0;  // the delivery's speed (a struck ball has its own)
};

void SetUpSides() {
    GameState::teams.assign(2, TeamRecord{});
    const char* names[] = {"Harbour XI", "Highland XI"};
    const char* abbrs[] = {"HAR", "HIG"};
    for (int t = 0; t < 2; ++t) {
        TeamRecord& team = GameState::teams[t];
        team.name = names[t];
        team.abbr = abbrs[t];
        team.ranking = "4";
        team.players.resize(11);
        for (auto& p : team.players)
            p.batting.battingHand = "R";
    }
    GameState::myTeamIndex = 0;
    GameState::opponentTeamIndex = 1;
    GameState::matchOvers = 5;
    GameState::gameRunning = true;
}

}  // namespace

const char* DemoBall::Register() {
    static const char* name = "BallDemo";
    SceneManager::AddToBuild(name, [] {
        SetUpSides();
        GameScene::Build({.withMatchController = false});
        GameObject::Create("DemoBall")->AddComponent<DemoBallDriver>();
    });
    return name;
}
