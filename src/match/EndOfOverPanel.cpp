// The end-of-over panel's texts, its ad and its tap.
#include "match/EndOfOverPanel.h"

#include "match/BattingScorecard.h"
#include "match/BowlingScorecard.h"
#include "match/CinematicStandByCamera.h"
#include "match/GameCore.h"
#include "match/ScorecardTexts.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "services/QVAdManager.h"
#include "state/GameState.h"

// Runs the break between overs and moves the match on when the user taps. ShowMe chooses between
// an interstitial and an immediate tap prompt, fills the texts from GameState and the team
// records, starts the standby camera's turn and puts the panel up. After an ad the prompt comes
// from a delayed call that uses the name registered in the method table. Update accepts a tap only
// while the prompt is up, and Continue closes the panel before handing over to a scorecard.
const MethodTable* EndOfOverPanel::Methods() const {
    static const MethodTable table = MethodTable::Of<EndOfOverPanel>({
        {"ShowTapToContinue", &EndOfOverPanel::ShowTapToContinue},
        {"Continue", &EndOfOverPanel::Continue},
    });
    return &table;
}

namespace {

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

std::string Score(const TeamRecord& team) {
    return std::to_string(team.currentMatchScores) + "/" + std::to_string(team.currentMatchWickets);
}

// Integer division drops the balls of an unfinished over: 27 balls give 27 / 6 = 4, so the text
// says 4 overs.
std::string AfterOvers(const TeamRecord& team) {
    return ScorecardTexts::ReplaceHash("AFTER # OVERS",
                                       std::to_string(team.currentMatchBalls / 6)) +
           ": ";
}

// Runs per completed over.
std::string CurrentRate(const TeamRecord& team) {
    // The balls are divided as integers before the cast, so 30 runs off 24 balls are rated over 4
    // overs, and a first over still in progress passes 0 overs to RunRate.
    return ScorecardTexts::FixedRate(
        ScorecardTexts::RunRate(static_cast<float>(team.currentMatchScores),
                                static_cast<float>(team.currentMatchBalls / 6)));
}

// Runs still needed per over left; never below 0.
std::string RequiredRate(const TeamRecord& team) {
    // With a target of 151 and 100 scored, 51 are needed. A side already past the target gets 0
    // instead of a negative number.
    const int needed = std::max(0, GameState::target - team.currentMatchScores);
    // Dividing by 6.0f keeps part overs: in a 10-over match after 33 balls, (60 - 33) / 6 leaves
    // 4.5 overs.
    const float oversLeft =
        static_cast<float>(GameState::matchOvers * 6 - team.currentMatchBalls) / 6.0f;
    return ScorecardTexts::FixedRate(
        ScorecardTexts::RunRate(static_cast<float>(needed), oversLeft));
}

}  // namespace

void EndOfOverPanel::ShowMe() {
    QVAdManager* ads = QVAdManager::Instance();
    if (ads && ads->HasInterstitial()) {
        ShowEndOfOverAd();
    } else {
        if (tapToContinue) tapToContinue->SetActive(true);
        if (adTimer) adTimer->SetActive(false);
    }
    FillInningsSummary();
    FillMatchTitle();
    if (auto* standby = CinematicStandByCamera::Instance()) standby->RotateStandbyCam();
    if (Panel) Panel->SetActive(true);
}

void EndOfOverPanel::ShowEndOfOverAd() {
    if (tapToContinue) tapToContinue->SetActive(false);
    if (QVAdManager* ads = QVAdManager::Instance()) ads->ShowInterstitial(false);
    if (adTimer) adTimer->SetActive(false);
    // Until this call arrives the prompt stays hidden, and Update ignores clicks while it is
    // hidden.
    Invoke("ShowTapToContinue", tapDelayAfterAd);
}

void EndOfOverPanel::ShowTapToContinue() {
    if (tapToContinue) tapToContinue->SetActive(true);
}

// The first block belongs to the side that batted first. In the opening innings that is the
// batting side; afterwards it is the bowling side, and the batting side fills the second block.
// Without a batting record the labels keep their earlier texts.
void EndOfOverPanel::FillInningsSummary() {
    const TeamRecord* batting = GameState::Team(GameState::BattingTeamIndex);
    const TeamRecord* bowling = GameState::Team(GameState::BowlingTeamIndex);
    if (!batting) return;
    // A missing bowling record also takes the one-block layout, because the two-block code below
    // dereferences it.
    if (GameState::currentInnings == 0 || !bowling) {
        if (secondInningsHolder) secondInningsHolder->SetActive(false);
        SetText(firstInningsScore, Score(*batting));
        Team1Flag.Show(*batting);
        SetText(firstInningsOvers, AfterOvers(*batting));
        SetText(firstInningsRR, "CURRENT RR: " + CurrentRate(*batting));
        return;
    }
    if (secondInningsHolder) secondInningsHolder->SetActive(true);
    SetText(firstInningsScore, Score(*bowling));
    Team1Flag.Show(*bowling);
    SetText(firstInningsOvers, "INNINGS COMPLETED");
    SetText(firstInningsRR, ScorecardTexts::ReplaceHash(
                                "# OVERS", ScorecardTexts::Overs(bowling->currentMatchBalls)));
    SetText(secondInningsScore, Score(*batting));
    Team2Flag.Show(*batting);
    SetText(secondInningsOvers, AfterOvers(*batting));
    SetText(secondInningsRR,
            "CURRENT RR " + CurrentRate(*batting) + "\n REQUIRED RR " + RequiredRate(*batting));
}

void EndOfOverPanel::ReadStage() {
    switch (GameState::gameMode) {
        case GameMode::tournament:
            stageIndex = GameState::TournamentStage;
            break;
        case GameMode::premierLeague:
            stageIndex = GameState::playOffStage;
            break;
        case GameMode::worldCup:
            break;  // keeps the stage it had
        default:
            stageIndex = 0;
    }
}

// ReadStage has to run first, since the league's stage name is looked up by the index it sets.
void EndOfOverPanel::FillMatchTitle() {
    ReadStage();
    if (GameState::gameMode == GameMode::premierLeague) {
        SetText(matchTypeText, "League Match");
        static constexpr const char* stages[] = {"Group Matches", "ELIMINATOR 1", "ELIMINATOR 2",
                                                 "FINAL"};
        // The four names cover stages 0 to 3; with a stage outside that range the label keeps its
        // text.
        if (stageIndex >= 0 && stageIndex < 4) SetText(matchTypeStageText, stages[stageIndex]);
    } else if (GameState::gameMode == GameMode::quickMatch) {
        SetText(matchTypeText, "Quick Match");
        SetText(matchTypeStageText, std::to_string(GameState::matchOvers) + " OVERS MATCH");
    }
}

void EndOfOverPanel::Update() {
    if (!Panel || !Panel->activeInHierarchy() || !tapToContinue || !tapToContinue->activeSelf())
        return;
    // A tap counts only while the match still waits on this break.
    GameCore* core = GameCore::Instance();
    if (core && core->action != CoreAction::battingScorecard) return;
    if (Input::GetMouseButtonDown(0)) Continue();
}

void EndOfOverPanel::Continue() {
    // Closed first: the card it leads to keeps the standby camera turning behind it.
    ClosePanel();
    if (GameState::UserBowls()) {
        if (auto* card = BattingScorecard::Instance()) card->Continue();
    } else if (auto* card = BowlingScorecard::Instance()) {
        card->Continue();
    }
}

void EndOfOverPanel::ClosePanel() {
    // Closing within the delay after an ad would otherwise let the pending call switch the prompt
    // on later, even in a break opened since.
    CancelInvoke("ShowTapToContinue");
    // Closing a panel that was not up leaves the standby camera to the panel that is.
    const bool shown = Panel && Panel->activeSelf();
    // The panel's state was read before this line, because activeSelf no longer tells whether it
    // had been up.
    if (Panel) Panel->SetActive(false);
    if (auto* standby = CinematicStandByCamera::Instance(); standby && shown) standby->PauseTween();
}
