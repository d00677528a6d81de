// The demo match: two shipped sides drawn by the seed, the toss drawn too, and a driver that
// does what the player would between balls (leaves each card after a moment) while the
// computer bats and bowls for both sides. Nothing waits for a swipe or a lock.
#include "app/DemoMatch.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/BallCycle.h"
#include "engine/GameEngine.h"
#include "engine/Reviews.h"
#include "engine/ShotPlay.h"
#include "match/GameCore.h"
#include "match/MatchPanels.h"
#include "match/MatchResult.h"
#include "match/MatchSummaryPanel.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Subscription.h"
#include "platform/core/Time.h"
#include "scenes/GameScene.h"
#include "state/BallResult.h"
#include "state/GameState.h"
#include "state/LoadTeamData.h"

namespace {

constexpr float cardHold = 1.2f;     // seconds a card stays up before the driver leaves it
constexpr float summaryHold = 4.0f;  // the summary, then the reward, in the window

std::string PlayerName(const PlayerRecord* player) {
    if (!player) return "?";
    if (!player->shortName.empty()) return player->shortName;
    return player->name.value_or("?");
}

std::string TeamName(const TeamRecord* team) {
    return team ? team->name.value_or("?") : "?";
}

// "You won ..." is the player's view; the demo names the side.
std::string ResultText(const TeamRecord& mine, const TeamRecord& theirs) {
    MatchResult result = MatchResult::Decide(mine, theirs, MatchResult::UserBattedFirst(),
                                             GameState::wicketsPerInnings);
    std::string text = result.text;
    if (text.rfind("You won", 0) == 0) text = TeamName(&mine) + text.substr(3);
    return text;
}

class DemoMatchDriver : public Component {
public:
    bool window = false;
    bool print = true;
    int overs = 1;

    // After the controller's own waking, which fills the standard overs table: the demo's
    // first choice is the overs asked for, whatever they are.
    void Awake() override { GameState::oversTable[0] = overs; }

    void Listen(GameEngine& engine) {
        reports = engine.cycle.ListenToReports([this](const BallResult& r) { PrintBall(r); });
    }

    void Start() override {
        if (!print) return;
        std::printf(
            "match: %s v %s, %d over(s), %s bat first\n",
            TeamName(GameState::Team(GameState::myTeamIndex)).c_str(),
            TeamName(GameState::Team(GameState::opponentTeamIndex)).c_str(),
            GameState::oversTable[0],
            TeamName(GameState::Team(GameState::meFirstBatting == 1 ? GameState::myTeamIndex
                                                                    : GameState::opponentTeamIndex))
                .c_str());
        std::fflush(stdout);
    }

    void Update() override {
        if (GameState::matchFinished) {
            Finish();
            return;
        }
        GameCore* core = GameCore::Instance();
        if (!core) return;
        const int card = CardUp(*core);
        if (card != shownCard) {
            shownCard = card;
            shownAt = Time::time;
        }
        if (card == noCard || Time::time < shownAt + cardHold) return;
        shownCard = noCard;
        MatchPanels::LeaveWaitingCard(card);
    }

private:
    static constexpr int noCard = -100;

    static int CardUp(const GameCore& core) {
        switch (core.action) {
            case CoreAction::battingScorecard:
            case CoreAction::bowlingScorecard:
            case CoreAction::targetPanel:
                return core.action;
            default:
                return noCard;
        }
    }

    // Called before the controller takes the ball, so the score is still the one before it.
    void PrintBall(const BallResult& r) {
        if (!print) return;
        // A ball parked behind the edge review is printed when the review reports it.
        if (const GameEngine* engine = GameEngine::Instance();
            engine && engine->reviews.EdgeReviewDue())
            return;
        const TeamRecord* batting = GameCore::BattingTeam();
        const int balls = batting ? batting->currentMatchBalls : 0;
        const std::string& shot =
            GameEngine::Instance() ? GameEngine::Instance()->shot.state.shotPlayed : std::string();
        std::printf(
            "ball %d.%d bowler=\"%s\" batsman=\"%s\" shot=%s runs=%d extras=%d%s "
            "wicket=%s\n",
            balls / 6, balls % 6 + 1, PlayerName(GameCore::BowlingPlayer(r.bowlerID)).c_str(),
            PlayerName(GameCore::BattingPlayer(r.batsmanID)).c_str(),
            shot.empty() ? "none" : shot.c_str(), r.runsScored, r.extraRun,
            r.validBall == 1      ? ""
            : r.canCountBall == 0 ? " (wide)"
                                  : " (no-ball)",
            r.isWicket ? WicketKind::Name(r.wicketType) : "none");
        std::fflush(stdout);
    }

    void Finish() {
        if (!resultPrinted) {
            resultPrinted = true;
            finishedAt = Time::time;
            const TeamRecord* mine = GameState::Team(GameState::myTeamIndex);
            const TeamRecord* theirs = GameState::Team(GameState::opponentTeamIndex);
            if (mine && theirs && print)
                std::printf("result: %s; %s %s, %s %s\n", ResultText(*mine, *theirs).c_str(),
                            TeamName(mine).c_str(), MatchResult::FormatInningsScore(*mine).c_str(),
                            TeamName(theirs).c_str(),
                            MatchResult::FormatInningsScore(*theirs).c_str());
            std::fflush(stdout);
            reports.Reset();
            if (!window) Application::Quit();
            return;
        }
        // In the window the summary and then the reward stay up a while before the demo ends.
        if (!rewardShown && Time::time > finishedAt + summaryHold) {
            rewardShown = true;
            if (auto* summary = MatchSummaryPanel::Instance()) summary->Contnue();
        } else if (rewardShown && Time::time > finishedAt + 2 * summaryHold) {
            Application::Quit();
        }
    }

    Subscription reports;
    int shownCard = noCard;
    float shownAt = 0;
    bool resultPrinted = false;
    bool rewardShown = false;
    float finishedAt = 0;
};

// Two different sides of the shipped list, drawn by the seed; the toss drawn too.
bool SetUpSides() {
    GameState::Reset();
    Prefs::KeepInMemory();
    GameObject::Create("LoadTeamData")->AddComponent<LoadTeamData>()->LoadWorldCupTeams();
    const int count = static_cast<int>(GameState::teams.size());
    if (count < 2) {
        std::fprintf(stderr, "demo match: fewer than two teams in the shipped list\n");
        return false;
    }
    GameState::myTeamIndex = Random::Range(0, count);
    GameState::opponentTeamIndex = (GameState::myTeamIndex + Random::Range(1, count)) % count;
    GameState::gameMode = GameMode::quickMatch;
    GameState::computerPlaysBothSides = true;
    GameState::oversSelectedIndex = 0;
    GameState::meFirstBatting = Random::Range(0, 2);
    GameState::tossChoice = GameState::meFirstBatting == 1 ? "bat" : "bowl";
    GameState::CurrentBowlerIndex = 6;
    GameState::gameRunning = true;
    Time::timeScale = 1.0f;
    return true;
}

}  // namespace

const char* DemoMatch::Register(const DemoMatchOptions& options) {
    static const char* name = "MatchDemo";
    SceneManager::AddToBuild(name, [options] {
        if (!SetUpSides()) {
            Application::Quit();
            return;
        }
        GameEngine* engine = GameScene::Build();
        auto* driver = GameObject::Create("DemoMatch")->AddComponent<DemoMatchDriver>();
        driver->window = options.window;
        driver->print = options.print;
        driver->overs = std::max(1, options.overs);
        if (engine) driver->Listen(*engine);
    });
    return name;
}
