// The ball-cycle demo: two invented sides, the match scene, and a component that bowls the next
// ball on a timer with a new set-up each time.
#include "app/DemoBall.h"

#include <string>

#include "engine/BallCycle.h"
#include "engine/GameEngine.h"
#include "match/MatchPanels.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "scenes/GameScene.h"
#include "state/GameState.h"

namespace {

// One demo ball's set-up.
struct Variant {
    int field;
    const char* strikerHand;
    int bowlerTypeCode;  // 0 fast, 1 and 2 spin, 3 medium
    const char* bowlerHand;
};
constexpr Variant variants[] = {
    {1, "right", 0, "right"}, {12, "right", 3, "right"}, {5, "left", 1, "right"},
    {19, "left", 0, "left"},  {8, "right", 2, "left"},   {23, "left", 3, "right"},
};

class DemoBallDriver : public Component {
public:
    float interval = 3.0f;

    void Start() override { Next(); }
    void Update() override {
        if (Time::time >= nextBallAt) Next();
    }

private:
    void Next() {
        auto* engine = GameEngine::Instance();
        if (!engine) return;
        const Variant& v = variants[index++ % std::size(variants)];
        GameState::powerPlay = v.field <= 10;
        GameState::fielderChangeIndex = v.field;
        GameState::strikerHand = v.strikerHand;
        GameState::bowlerTypeCode = v.bowlerTypeCode;
        GameState::bowlerHand = v.bowlerHand;
        engine->cycle.bowlerSide = index % 2 ? "right" : "left";
        engine->BowlNextBall("computer", "user");
        MatchPanels::HideFieldPanel(false);
        MatchPanels::UpdateScoreStrip();
        MatchPanels::UpdateStripText("Field " + std::to_string(v.field) + ", " + v.strikerHand +
                                     "-hander, " + engine->cycle.currentBowlerType + " from the " +
                                     engine->cycle.bowlerSide);
        nextBallAt = Time::time + interval;
    }

    int index = 0;
    float nextBallAt = 0;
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
    GameState::BowlingTeamIndex = 0;  // the user's side bowls: the user's field choice shows
    GameState::BattingTeamIndex = 1;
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
