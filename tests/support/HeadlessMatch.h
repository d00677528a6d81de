// Plays a match with no engine and no panels: each ball's result comes from a script, and the
// driver does what the player and the missing panels would (leave the scorecards, pick the next
// bowler, start the second innings). Shared by the match tests and the headless benchmark.
#pragma once

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "match/GameCore.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "state/GameState.h"
#include "state/Records.h"
#include "state/TeamDataLoader.h"

// One ball's result, as the engine reports it. Ends are given as striker or non-striker.
struct ScriptedBall {
    int validBall = 1;
    int canCountBall = 1;
    int runsScored = 0;
    int extraRun = 0;
    int isWicket = 0;
    int wicketType = 0;
    int catcherID = 0;
    bool nonStrikerOut = false;
    bool isBoundary = false;
};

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

class Driver {
public:
    using Script = std::function<ScriptedBall(int ballNumber)>;
    explicit Driver(Script script) : script(std::move(script)) {}

    // Reports the awaited ball.
    void Bowl(GameCore& core) {
        ScriptedBall b = script(ballsBowled++);
        const int striker = GameState::StrikerIndex;
        const int out = b.nonStrikerOut ? GameState::NonStrikerIndex : striker;
        core.UpdateCurrentBall(b.validBall, b.canCountBall, b.runsScored, b.extraRun, striker,
                               b.isWicket, b.wicketType, GameState::CurrentBowlerIndex, b.catcherID,
                               out, b.isBoundary);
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
