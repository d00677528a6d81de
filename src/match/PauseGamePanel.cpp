// The pause menu: showing and hiding it, its score lines and its choices. Its background stays
// once the match is over, behind the result panels.
#include "match/PauseGamePanel.h"

#include <algorithm>

#include "engine/GameEngine.h"
#include "engine/PauseControl.h"
#include "frontend/BackNavigation.h"
#include "frontend/GameSettingsPanel.h"
#include "frontend/Popup.h"
#include "match/BattingScorecard.h"
#include "match/BowlingScorecard.h"
#include "match/GameCore.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"

const MethodTable* PauseGamePanel::Methods() const {
    // Built on the first call and kept for the life of the program, so the returned pointer stays
    // valid. The strings are the names the methods are looked up by and must follow any rename.
    static const MethodTable table = MethodTable::Of<PauseGamePanel>({
        {"PauseMenuClicked", &PauseGamePanel::PauseMenuClicked},
        {"ExitGame", &PauseGamePanel::ExitGame},
    });
    return &table;
}

void PauseGamePanel::Hide(bool hide) {
    if (hide) {
        if (Panel) Panel->SetActive(false);
        if (background) background->SetActive(GameState::matchFinished);
        return;
    }
    // Installed at each showing because opening a scorecard from the menu hands the back key to
    // that card.
    BackNavigation::Install(this, [this] { ResumeFromBackKey(); });
    // The arcade sixes mode keeps no scorecards; the one-over modes keep only their own side's.
    const int mode = GameState::gameMode;
    // In a super over, "bat" leaves only the batting button and "bowl" only the bowling one. A
    // super chase has just the batting button, and the other modes outside arcade sixes have both.
    bool batting = mode != GameMode::arcadeSixes;
    bool bowling = mode != GameMode::arcadeSixes && mode != GameMode::superChase;
    if (mode == GameMode::superOver) {
        if (GameState::tossChoice == "bat") bowling = false;
        if (GameState::tossChoice == "bowl") batting = false;
    }
    if (battingCardBtn) battingCardBtn->SetActive(batting);
    if (bowlingCardBtn) bowlingCardBtn->SetActive(bowling);
    if (auto* engine = GameEngine::Instance(); engine && engine->scene.previewCamera)
        engine->ShowPreviewCamera(false);
    if (background) background->SetActive(true);
    // The score lines are computed afresh at each showing, before the panel becomes visible.
    FillPauseScores();
    if (Panel) Panel->SetActive(true);
}

// Two passes: "ABC NEED # FROM $ BALLS" with "9" and "3" becomes "ABC NEED 9 FROM 3 BALLS". Since
// the second pass also scans what the first put in, a "$" inside a would be replaced by b; a "#"
// inside b stays.
std::string PauseGamePanel::FillScoreTemplate(const std::string& text, const std::string& a,
                                              const std::string& b) {
    if (text.find('#') == std::string::npos) return "";
    std::string out;
    for (char c : text)
        out += c == '#' ? a : std::string(1, c);
    std::string result;
    for (char c : out)
        result += c == '$' ? b : std::string(1, c);
    return result;
}

std::string PauseGamePanel::ScoreLine() {
    const TeamRecord* batting = GameState::Team(GameState::BattingTeamIndex);
    GameCore* core = GameCore::Instance();
    if (!batting) return "";
    const std::string abbr = GameState::ToUpperCase(batting->abbr.value_or(""));
    // The "#" is filled with nothing but has to be there, because FillScoreTemplate returns an
    // empty string without one. With ScoreStr "45" and OversStr "3.2" the line reads "ABC-45  /
    // 3.2".
    return FillScoreTemplate(abbr + "-" + (core ? core->ScoreStr : "") + " # / $", "",
                             core ? core->OversStr : "");
}

// Only a chase needs anything: the first innings has no target yet.
std::string PauseGamePanel::NeedLine() {
    const TeamRecord* batting = GameState::Team(GameState::BattingTeamIndex);
    if (!batting || GameState::currentInnings == 0 || GameState::target <= 0) return "";
    // For 5 overs, 27 balls bowled, a target of 60 and 51 runs, this gives 3 balls and 9 runs.
    // Both are held at 0, so a passed target never shows as a negative need.
    const int ballsLeft = std::max(0, GameState::matchOvers * 6 - batting->currentMatchBalls);
    const int needed = std::max(0, GameState::target - batting->currentMatchScores);
    return FillScoreTemplate(
        GameState::ToUpperCase(batting->abbr.value_or("")) + " NEED # FROM $ BALLS",
        std::to_string(needed), std::to_string(ballsLeft));
}

// A missing team empties its name but leaves the flag as last drawn.
void PauseGamePanel::FillPauseScores() {
    const TeamRecord* mine = GameState::Team(GameState::myTeamIndex);
    const TeamRecord* theirs = GameState::Team(GameState::opponentTeamIndex);
    if (mine) myTeamFlag.Show(*mine);
    if (theirs) oppTeamFlag.Show(*theirs);
    if (myTeamName) myTeamName->text = mine ? GameState::ToUpperCase(mine->name.value_or("")) : "";
    if (oppTeamName)
        oppTeamName->text = theirs ? GameState::ToUpperCase(theirs->name.value_or("")) : "";
    const std::string score = ScoreLine();
    Debug::Log(score);
    if (Team1Score) Team1Score->text = score;
    if (Team2Score) Team2Score->text = NeedLine();
}

void PauseGamePanel::PauseMenuClicked(int option) {
    GameCore* core = GameCore::Instance();
    // Told of every choice before it is acted on, including values the switch does not know.
    if (core) core->GamePauseMenuSelected();
    switch (option) {
        case resume:
            // Keeps the display from switching off by itself while play goes on without touches.
            Screen::sleepTimeout = SleepTimeout::NeverSleep;
            Hide(true);
            // Set before GamePaused(false), so the flag is already in place when the game is
            // released.
            if (auto* engine = GameEngine::Instance()) engine->pause.CanShowCountDown = true;
            if (core) core->GamePaused(false);
            break;
        case battingCard:
            // Hide(true) also takes the background away unless the match is over, while closeCard
            // and settings close only the panel and leave the background up.
            Hide(true);
            if (auto* card = BattingScorecard::Instance()) {
                card->Hide(false);
                card->UpdateScoreCard();
                // From here the back key continues from the card instead of resuming the game,
                // until another handler is installed.
                BackNavigation::Install(card, [card] { card->Continue(); });
            }
            break;
        case bowlingCard:
            Hide(true);
            if (core) core->ShowBowlingScorecard();
            if (auto* card = BowlingScorecard::Instance())
                BackNavigation::Install(card, [card] { card->Continue(); });
            break;
        case closeCard:
            if (Panel) Panel->SetActive(false);
            break;
        case settings:
            if (Panel) Panel->SetActive(false);
            if (auto* panel = GameSettingsPanel::Instance()) panel->ShowPanel();
            break;
        case quit:
            // The menu stays up behind the popup; ExitGame is what closes it.
            ShowQuitPopup();
            break;
        default:
            break;
    }
}

void PauseGamePanel::ResumeFromBackKey() {
    // Takes the same path as the resume button, so both leave the pause in the same state.
    PauseMenuClicked(resume);
}

void PauseGamePanel::ShowQuitPopup() {
    if (Popup* popup = Popup::Instance()) {
        // Chosen before Show, so the popup opens with its type already set.
        popup->popupType = PopupType::GameplayExit;
        popup->Show();
    }
}

void PauseGamePanel::ExitGame() {
    if (Panel) Panel->SetActive(false);
    if (GameCore* core = GameCore::Instance()) core->GameQuitted();
    // The time scale is global and would carry over into the next scene, so it is put back to
    // normal last, after GameQuitted has had its say.
    Time::timeScale = 1.0f;
}
