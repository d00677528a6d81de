// Plays a match with no engine and no panels: each ball's result comes from a script, and the
// driver does what the player and the missing panels would (leave the scorecards, pick the next
// bowler, start the second innings). Shared by the match tests and the headless benchmark.
#pragma once

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/GameEngine.h"
#include "match/GameCore.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "state/BallResult.h"
#include "state/GameState.h"
#include "state/Records.h"
#include "state/TeamDataLoader.h"

// One ball of a script: the engine's report, and which end is out. The driver fills the report's
// striker, bowler and dismissed batter from the match as it stands; a run out's end (0 keeper's,
// 1 bowler's) goes in catcherID, as the engine sends it.
struct ScriptedBall {
    BallResult result{.validBall = 1, .canCountBall = 1};  // a dot ball unless told otherwise
    bool nonStrikerOut = false;
};

// Shorthands for scripted results.
namespace balls {
inline ScriptedBall Legal(int runs) {
    return {{.validBall = 1, .canCountBall = 1, .runsScored = runs}};
}
inline ScriptedBall Boundary(int runs) {
    return {{.validBall = 1, .canCountBall = 1, .runsScored = runs, .isBoundary = true}};
}
// Byes or leg byes: a legal ball whose runs are extras.
inline ScriptedBall Byes(int runs) {
    return {{.validBall = 1, .canCountBall = 1, .extraRun = runs}};
}
inline ScriptedBall Wicket(int kind, int catcher = 0, bool nonStrikerOut = false) {
    return {{.validBall = 1,
             .canCountBall = 1,
             .isWicket = 1,
             .wicketType = kind,
             .catcherID = catcher},
            nonStrikerOut};
}
inline ScriptedBall RunOut(int end, bool nonStrikerOut) {
    return Wicket(WicketKind::runOut, end, nonStrikerOut);
}
inline ScriptedBall Wide(int extras = 1) {
    return {{.validBall = 0, .canCountBall = 0, .extraRun = extras}};
}
inline ScriptedBall NoBall(int runs = 0, bool boundary = false) {
    return {{.validBall = 0,
             .canCountBall = 1,
             .runsScored = runs,
             .extraRun = 1,
             .isBoundary = boundary}};
}
}  // namespace balls

namespace headless {

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh quick match of `oversChoice` with the user's side batting first (or not): the game
// state at its defaults, the two squads freshly loaded, the first over's bowler picked.
inline bool SetUpQuickMatch(const std::string& squadsPath, int oversChoice, bool userBatsFirst,
                            int gameMode = 0) {
    GameState::Reset();
    if (!TeamDataLoader::ParseTeamList(ReadText(squadsPath))) return false;
    GameState::gameMode = gameMode;
    GameState::oversSelectedIndex = oversChoice;
    GameState::meFirstBatting = userBatsFirst ? 1 : 0;
    GameState::CurrentBowlerIndex = 6;
    Time::timeScale = 1.0f;
    return true;
}

// Creates the controller; its start runs on the first frame.
inline GameCore* CreateController() {
    GameObject* object = GameObject::Create("GameCore");
    return object->AddComponent<GameCore>();
}

// The next bowler: the bowling side's bowlers in turn, never the one who bowled the last over.
inline int NextBowler(int previous) {
    const TeamRecord* bowling = GameCore::BowlingTeam();
    if (!bowling) return previous;
    const int squad = static_cast<int>(bowling->players.size());
    for (int step = 1; step <= squad; ++step) {
        int candidate = (previous + step) % squad;
        const PlayerRecord& p = bowling->players[static_cast<std::size_t>(candidate)];
        if (candidate != previous && candidate != bowling->keeperIndex &&
            !p.bowling.bowlingRank.empty())
            return candidate;
    }
    return previous;
}

// With the engine in the scene: leaves each scorecard through the controller's own steps, as the
// player would, or runs a frame, until the engine's ball state is `action` or `maxSteps` ran
// out. False when the scene has no controller.
inline bool PlayEngineUntil(const GameEngine& engine, int action, int maxSteps) {
    for (int i = 0; i < maxSteps && engine.action != action; ++i) {
        GameCore* core = GameCore::Instance();
        if (!core) return false;
        if (core->action == 0) {
            core->ShowBowlingScorecard();
        } else if (core->action == 1) {
            GameState::CurrentBowlerIndex = NextBowler(GameState::CurrentBowlerIndex);
            core->ShowScoreCard();
        } else {
            Runtime::Get().Frame(1.0f / 60.0f);
        }
    }
    return true;
}

class Driver {
public:
    using Script = std::function<ScriptedBall(int ballNumber)>;
    explicit Driver(Script script) : script(std::move(script)) {}

    // Reports the awaited ball.
    void Bowl(GameCore& core) {
        const ScriptedBall ball = script(ballsBowled++);
        BallResult r = ball.result;
        r.batsmanID = GameState::StrikerIndex;
        r.bowlerID = GameState::CurrentBowlerIndex;
        r.batsmanOut = ball.nonStrikerOut ? GameState::NonStrikerIndex : GameState::StrikerIndex;
        core.UpdateCurrentBall(r.validBall, r.canCountBall, r.runsScored, r.extraRun, r.batsmanID,
                               r.isWicket, r.wicketType, r.bowlerID, r.catcherID, r.batsmanOut,
                               r.isBoundary);
    }

    // One decision of the player or a missing panel, or one frame when the match is waiting.
    void Step() {
        GameCore* core = GameCore::Instance();
        if (!core) return;
        if (core->deliveryPending) {
            Bowl(*core);
        } else if (core->action == 0) {
            core->ShowBowlingScorecard();  // the player leaves the batting scorecard
        } else if (core->action == 1) {
            GameState::CurrentBowlerIndex = NextBowler(GameState::CurrentBowlerIndex);
            core->ShowScoreCard();  // the bowling scorecard after the bowler choice
        } else if (core->action == 10) {
            // The target panel fixes the target and starts the second innings.
            if (const TeamRecord* batting = GameCore::BattingTeam())
                GameState::target = batting->currentMatchScores + 1;
            GameState::currentInnings = 1;
            GameState::CurrentBowlerIndex = 6;
            core->ResetGameData();
        } else {
            Runtime::Get().Frame(1.0f / 60.0f);
            ++frames;
        }
    }

    // Plays until the match is decided; false when it did not end within the step budget.
    bool PlayToEnd(int maxSteps = 200000) {
        for (int i = 0; i < maxSteps && !GameState::matchFinished; ++i)
            Step();
        return GameState::matchFinished;
    }

    // Plays until the next delivery is awaited (or the match is decided).
    bool PlayToNextBall(int maxSteps = 5000) {
        for (int i = 0; i < maxSteps && !GameState::matchFinished; ++i) {
            GameCore* core = GameCore::Instance();
            if (core && core->deliveryPending) return true;
            Step();
        }
        return false;
    }

    int ballsBowled = 0;
    int frames = 0;

private:
    Script script;
};

}  // namespace headless
