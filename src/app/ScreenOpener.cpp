// Each screen is reached by the calls its buttons make, so what shows is what a player sees.
#include "app/ScreenOpener.h"

#include <array>
#include <string>

#include "app/EdgeReviewScreens.h"
#include "app/FinishedMatch.h"
#include "app/MatchBreak.h"
#include "app/MatchInPlay.h"
#include "frontend/HomePanel.h"
#include "frontend/LeagueMatchDayPanel.h"
#include "frontend/LeaguePanel.h"
#include "frontend/LeagueSelectionPanel.h"
#include "frontend/LineupPanel.h"
#include "frontend/MatchSettingsPanel.h"
#include "frontend/OverSelectionPanel.h"
#include "frontend/StorePanel.h"
#include "frontend/TeamSelectionPanel.h"
#include "match/GameCore.h"
#include "match/MatchIntroManager.h"
#include "match/MatchIntroPanel.h"
#include "match/MatchSummaryPanel.h"
#include "match/TossPanel.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProtectedPrefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "scenes/GameScene.h"
#include "scenes/HomeScene.h"
#include "scenes/PracticeScene.h"
#include "scenes/StartupScene.h"

namespace {

constexpr std::array<std::string_view, 34> kScreens{
    "home",         "teams",      "lineup",  "store",       "settings",  "popup",
    "achievements", "daily",      "wheel",   "profile",     "practice",  "toss",
    "tosscall",     "intro",      "summary", "reward",      "leagues",   "leaguehub",
    "matchday",     "matchfee",   "playoff", "strip",       "six",       "battingcard",
    "bowlingcard",  "endofover",  "pause",   "target",      "entrycard", "exitcard",
    "fieldsetup",   "edgereview", "snicko",  "leaguefailed"};

// A new league as a player sets it up: the league card, the fourth team of the first league,
// 20 overs; the hub opens on its first fixtures.
void SetUpLeague(HomePanel& home, bool choiceOnly) {
    home.PlayLeagues();
    if (choiceOnly) return;
    if (LeagueSelectionPanel* choice = LeagueSelectionPanel::Instance()) {
        choice->ChangeMyLeagueTeam(3);
        choice->NextButtonClicked();
    }
    if (OverSelectionPanel* overs = OverSelectionPanel::Instance()) {
        overs->SelectOvers(1);
        overs->NextButtonClicked();
    }
}

// A round-robin just ended with the user's team third: the bracket as the hub creates it.
void SetUpPlayOff(HomePanel& home) {
    ProtectedPrefs::SetInt("PremierLeagueTeamsSelected", 1);
    ProtectedPrefs::SetInt("PremierLeagueIndex", 0);
    ProtectedPrefs::SetInt("premierleaguemti", 3);
    ProtectedPrefs::SetString("PremierLeaguePlayOff", "1&3&0&2-0|3-5##");
    home.PlayLeagues();
}

// The screens of the match scene: a new quick match opens on its fly-over.
bool InMatchScene(std::string_view name) {
    return name == "intro" || name == "summary" || name == "reward" || name == "strip" ||
           name == "six" || MatchBreak::Exists(name) || EdgeReviewScreens::Exists(name);
}

// Opens its screen once the home menu has shown itself.
class OpenScreenOnStart : public Component {
public:
    std::string screen;
    void Start() override { ScreenOpener::Open(screen); }
};

// The player's part of the toss: a swipe up once the coin waits, then a tap on the first call
// button once it has slid in.
class PlayTheToss : public Component {
public:
    void Update() override {
        TossPanel* toss = TossPanel::Instance();
        if (!toss) return;
        const Vector2 centre{Screen::width * 0.5f, Screen::height * 0.5f};
        if (step == 0 && toss->swipeAllowed && toss->inputAllowed) {
            Input::InjectTouchDown(0, centre - Vector2(0, Screen::height * 0.3f));
            Input::InjectTouchMove(0, centre);
            Input::InjectTouchUp(0, centre + Vector2(0, Screen::height * 0.2f));
            step = 1;
        } else if (step == 1 && toss->Button1 && toss->Button1->activeInHierarchy()) {
            waited += Time::deltaTime;
            if (waited < 0.5f) return;
            auto* rect = toss->Button1->GetComponent<RectTransform>();
            Input::InjectTap(rect->GetScreenRect().center());
            step = 2;
        }
    }

private:
    int step = 0;
    float waited = 0;
};

// The intro runs on real time, so a slow machine would reach a given frame at another moment
// of it. The intro screen holds its clock once the card is up; the match-in-play screens hold it
// from the start with the fly-over camera at one fixed moment, so the view behind the panels is
// the same on every machine.
class HoldIntro : public Component {
public:
    bool flyOverPinned = false;  // false: held once the card shows
    static constexpr float flyOverMoment = 0.6f;

    void Update() override {
        MatchIntroManager* intro = MatchIntroManager::Instance();
        if (!intro) return;
        if (flyOverPinned) {
            intro->startTime = Time::unscaledTime;
            if (intro->camAnimation)
                if (AnimationState* flyOver = intro->camAnimation->GetState("NewMatch")) {
                    flyOver->time = flyOverMoment;
                    flyOver->speed = 0.0f;
                }
            return;
        }
        MatchIntroPanel* card = MatchIntroPanel::Instance();
        if (card && card->Panel && card->Panel->activeInHierarchy())
            intro->startTime = Time::unscaledTime;
    }
};

}  // namespace

bool ScreenOpener::Exists(std::string_view name) {
    for (std::string_view s : kScreens)
        if (s == name) return true;
    return false;
}

bool ScreenOpener::Register(std::string_view name) {
    if (!Exists(name)) return false;
    if (name == "profile") {
        // The start-up scene as the splash hands over to it, after the privacy policy and the
        // consent form: a fresh data folder shows the profile card.
        StartupScene::Register();
        HomeScene::Register();
        GameScene::Register();
        PracticeScene::Register();
        return true;
    }
    if (InMatchScene(name)) {
        SceneManager::AddToBuild(GameScene::sceneName, [screen = std::string(name)] {
            FinishedMatch::SetUpQuickMatch();
            GameScene::Build();
            GameObject::Create("ScreenOpener")->AddComponent<OpenScreenOnStart>()->screen = screen;
            const bool inPlay = screen == "strip" || screen == "six" ||
                                MatchBreak::Exists(screen) || EdgeReviewScreens::Exists(screen);
            if (screen == "intro" || inPlay)
                GameObject::Create("HoldIntro")->AddComponent<HoldIntro>()->flyOverPinned = inPlay;
        });
        HomeScene::Register();
        return true;
    }
    SceneManager::AddToBuild(HomeScene::sceneName, [screen = std::string(name)] {
        HomeScene::Build();
        GameObject::Create("ScreenOpener")->AddComponent<OpenScreenOnStart>()->screen = screen;
    });
    GameScene::Register();
    PracticeScene::Register();
    return true;
}

void ScreenOpener::Open(std::string_view name) {
    if (name == "strip" || name == "six") {
        if (GameCore* core = GameCore::Instance()) MatchInPlay::Show(*core, name == "six");
        return;
    }
    if (MatchBreak::Exists(name)) {
        if (GameCore* core = GameCore::Instance()) MatchBreak::Show(*core, name);
        return;
    }
    if (EdgeReviewScreens::Exists(name)) {
        if (GameCore* core = GameCore::Instance()) EdgeReviewScreens::Show(*core, name);
        return;
    }
    if (name == "summary" || name == "reward") {
        // The match as it ended, then the screens its end opens.
        GameCore* core = GameCore::Instance();
        MatchSummaryPanel* summary = MatchSummaryPanel::Instance();
        if (!core || !summary) return;
        FinishedMatch::Fill(*core);
        summary->ShowPanel();
        if (name == "reward") summary->Contnue();
        return;
    }
    HomePanel* home = HomePanel::Instance();
    if (!home) return;
    if (name == "playoff") SetUpPlayOff(*home);
    if (name == "leagues" || name == "leaguehub" || name == "matchday" || name == "matchfee") {
        SetUpLeague(*home, name == "leagues");
    }
    if (name == "matchday" || name == "matchfee") {
        // The match day as the hub's play opens it, whatever the new player's balance.
        if (LeaguePanel* hub = LeaguePanel::Instance()) hub->HidePanel();
        if (LeagueMatchDayPanel* day = LeagueMatchDayPanel::Instance()) day->ShowPanel();
    }
    if (name == "matchfee")
        if (LeagueMatchDayPanel* day = LeagueMatchDayPanel::Instance()) day->NextButtonClicked();
    const bool toss = name == "toss" || name == "tosscall";
    if (name == "teams" || name == "lineup" || toss) home->PlayQuickPlay();
    if (name == "lineup" || toss) {
        if (TeamSelectionPanel* teams = TeamSelectionPanel::Instance()) teams->NextButtonClicked();
        if (MatchSettingsPanel* settings = MatchSettingsPanel::Instance())
            settings->NextButtonClicked();
    }
    if (name == "store" || name == "popup") home->OpenStore(true);
    if (name == "popup") {
        // The dearest pack, which a new player cannot afford.
        if (StorePanel* store = StorePanel::Instance())
            store->PurchaseTicketConfirmation(static_cast<int>(store->CoinsPrice.size()) - 1);
    }
    if (name == "settings") home->OpenSettings();
    if (name == "achievements") home->OpenAchievements();
    if (name == "daily") home->OpenDailyRewards();
    if (name == "wheel") home->OpenRewardWheel();
    if (name == "practice") home->OpenPractice();
    // The line-up's Play: its ad countdown, then the toss.
    if (toss)
        if (LineupPanel* lineup = LineupPanel::Instance()) lineup->ValidateTeam();
    if (name == "tosscall") GameObject::Create("PlayTheToss")->AddComponent<PlayTheToss>();
}
