// The score strip: its texts, ball slots, badges, pause button and showing or hiding the strip.
#include "match/Scoreboard.h"

#include <algorithm>
#include <cstdio>

#include "frontend/BackNavigation.h"
#include "match/GameCore.h"
#include "match/MatchPanels.h"
#include "match/ScoreboardBallList.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"

namespace {

// Gives null for an index outside the list, so callers can pass an unset index. The pointer looks
// into GameState::teams and is meant for use at once, not for keeping.
const TeamRecord* TeamAt(int index) {
    if (index < 0 || index >= static_cast<int>(GameState::teams.size())) return nullptr;
    return &GameState::teams[static_cast<std::size_t>(index)];
}

// Accepts a null team, so it can be chained onto TeamAt and checked once at the end.
const PlayerRecord* PlayerAt(const TeamRecord* team, int index) {
    if (!team || index < 0 || index >= static_cast<int>(team->players.size())) return nullptr;
    return &team->players[static_cast<std::size_t>(index)];
}

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// A slot is the object that holds its label.
GameObject* SlotOf(const Ref<Text>& label) {
    if (!label) return nullptr;
    // A label without a parent counts as its own slot.
    Transform* parent = label->transform->parent();
    return parent ? parent->gameObject : label->gameObject;
}

// The label must not be null, as it is used unchecked after the slot. FillBallSlots drops empty
// labels before it calls this.
void ShowSlot(const Ref<Text>& label, const std::string& symbol) {
    if (GameObject* slot = SlotOf(label)) slot->SetActive(true);
    label->gameObject->SetActive(true);
    label->text = symbol;
}

void HideSlot(const Ref<Text>& label) {
    if (GameObject* slot = SlotOf(label)) slot->SetActive(false);
}

// The side's abbreviation, or its name when it has none.
std::string Abbreviation(const TeamRecord* team) {
    // A side with neither text gives an empty string, as a missing side does.
    if (!team) return "";
    return team->abbr.value_or(team->name.value_or(""));
}

std::string TwoDecimals(float value) {
    char buffer[32];
    // Negative rates show as 0.00, and 5.256 shows as 5.26.
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(std::max(0.0f, value)));
    return buffer;
}

}  // namespace

// The strip and its free-hit badge start as the canvas lays them out: the controller and the
// engine may already have set them (a resumed free hit) before this first frame.
void Scoreboard::Start() {
    switch (GameState::gameMode) {
        case GameMode::quickMatch:
            SetText(matchTypeText, "QUICK MATCH");
            break;
        case GameMode::tournament:
            SetText(matchTypeText, "");
            break;
        case GameMode::premierLeague:
            SetText(matchTypeText, "League");
            break;
        default:
            break;  // the scene's own text
    }
}

// Redraws the whole strip from the current records, so it can be called at any time and as often
// as needed. Missing teams or players give blanks and zeros, while without a controller the score
// and overs keep their last texts.
void Scoreboard::UpdateScorecard() {
    Debug::Log("Update scorecard");
    const TeamRecord* batting = TeamAt(GameState::BattingTeamIndex);
    const TeamRecord* bowling = TeamAt(GameState::BowlingTeamIndex);
    if (auto* core = GameCore::Instance()) {
        SetText(ScoreWicketsText, core->ScoreStr);
        SetText(OversText, core->OversStr);
    }
    if (batting) battingTeamFlag.Show(*batting);
    if (bowling) bowlingTeamFlag.Show(*bowling);
    SetText(battingTeamName, batting ? GameState::ToUpperCase(batting->name.value_or("")) : "");

    auto batter = [&](int index, const Ref<Text>& name, const Ref<Text>& runs,
                      const Ref<Text>& balls, const char* mark) {
        const PlayerRecord* p = PlayerAt(batting, index);
        // The name is cut before the mark is added, so a long name can't push out the striker's
        // star.
        std::string shown = p ? p->shortName.substr(0, nameLength) : "";
        SetText(name, shown + mark);
        SetText(runs, std::to_string(p ? std::max(0, p->batting.RunsScored) : 0));
        SetText(balls, std::to_string(p ? std::max(0, p->batting.BallsPlayed) : 0));
    };
    batter(GameState::StrikerIndex, batsmanName, batsmanScore, batsmanBalls, " *");
    batter(GameState::NonStrikerIndex, runnerName, runnerScore, runnerBalls, "");

    const PlayerRecord* bowler = PlayerAt(bowling, GameState::CurrentBowlerIndex);
    SetText(bowlerName, bowler ? bowler->name.value_or("") : "");
    SetText(bowlerTotalOvers,
            GetOversBowled(GameState::BowlingTeamIndex, GameState::CurrentBowlerIndex));
    // Wickets come first: two wickets for 31 runs reads "2-31".
    SetText(bowlerScoreWicketsText, bowler
                                        ? std::to_string(bowler->bowling.Wicket) + "-" +
                                              std::to_string(std::max(0, bowler->bowling.RunsGiven))
                                        : "");

    // The rates the controller keeps after every ball; the chase adds the required one.
    std::string rates = "CRR " + TwoDecimals(GameState::currentRunRate);
    // The first innings has no target to chase, so the required rate appears only from the second
    // on, and only once a target is set.
    if (GameState::currentInnings != 0 && GameState::target > 0)
        rates += "  RRR " + TwoDecimals(GameState::requiredRunRate);
    SetText(RunRateText, rates);

    FillBallSlots();
    if (PowerPlay) PowerPlay->SetActive(GameState::powerPlay);
}

// Matches the slots to the balls of the over: one slot a ball, spare ones hidden, extra ones made
// for a long over and removed again afterwards.
void Scoreboard::FillBallSlots() {
    auto* list = ScoreboardBallList::Instance();
    // A named empty list gives the reference below something to refer to when there is no ball
    // list, and no copy is made.
    const std::vector<std::string> none;
    const std::vector<std::string>& balls = list ? list->ballList : none;
    const std::size_t n = balls.size();
    // Labels whose object is gone are dropped first, because ShowSlot uses its label unchecked and
    // the count below must cover real slots only.
    std::erase_if(BallStatsList, [](const Ref<Text>& label) { return !label; });

    // The walk runs backwards so that erasing an extra slot doesn't shift the ones still to be
    // visited. With four balls, slots 0 to 3 show them and the remaining fixed slots are hidden.
    if (n <= 6) {
        // A long over's extra slots go at the first refresh of the next over.
        for (std::size_t i = BallStatsList.size(); i-- > 0;) {
            if (i >= static_cast<std::size_t>(fixedSlots)) {
                if (GameObject* slot = SlotOf(BallStatsList[i])) Object::Destroy(slot);
                BallStatsList.erase(BallStatsList.begin() + static_cast<std::ptrdiff_t>(i));
            } else if (i < n) {
                ShowSlot(BallStatsList[i], balls[i]);
            } else {
                HideSlot(BallStatsList[i]);
            }
        }
        return;
    }
    // New slots go beside the first one, under the same container, until there is one for each
    // ball. This needs the BallInfo maker and at least one existing slot to find the container.
    if (n >= static_cast<std::size_t>(fixedSlots) && BallInfo && !BallStatsList.empty()) {
        GameObject* first = SlotOf(BallStatsList.front());
        Transform* container = first ? first->transform->parent() : nullptr;
        while (BallStatsList.size() < n) {
            Text* label = BallInfo(container);
            // Without this stop a maker that returns nothing would keep the loop running for ever.
            if (!label) break;
            if (GameObject* slot = SlotOf(label)) slot->transform->localScale = {1, 1, 1};
            BallStatsList.emplace_back(label);
        }
    }
    // Bounded by the slots, not the balls: if no more slots could be made, the latest balls are
    // left out.
    for (std::size_t i = 0; i < BallStatsList.size(); ++i) {
        if (i < n)
            ShowSlot(BallStatsList[i], balls[i]);
        else
            HideSlot(BallStatsList[i]);
    }
}

// Overs and odd balls, not a decimal fraction: 17 balls give "2.5", two overs and five balls. An
// unknown bowler gives "0.0".
std::string Scoreboard::GetOversBowled(int teamIndex, int playerIndex) {
    const PlayerRecord* p = PlayerAt(TeamAt(teamIndex), playerIndex);
    const int balls = p ? std::max(0, p->bowling.BallsBowled) : 0;
    return std::to_string(balls / 6) + "." + std::to_string(balls % 6);
}

// Fixture, chase and bowler lines share this one label, so the latest call replaces what was
// there.
void Scoreboard::UpdateStripText(const std::string& text) {
    SetText(lastBowlSpeed, text);
}

// Puts the fixture line on the strip whichever value is passed. Showing and hiding the panel is
// done by Hide.
void Scoreboard::HideStrip(bool) {
    UpdateStripText(Abbreviation(TeamAt(GameState::BattingTeamIndex)) + " Vs " +
                    Abbreviation(TeamAt(GameState::BowlingTeamIndex)));
}

// Chasing 151 at 120 after 90 balls of a 20-over match reads "Need 31 from 30 balls". Both numbers
// stop at zero, so a passed target or an over-long innings shows no negative.
void Scoreboard::TargetToWin() {
    const TeamRecord* batting = TeamAt(GameState::BattingTeamIndex);
    const int runs = batting ? batting->currentMatchScores : 0;
    const int balls = batting ? batting->currentMatchBalls : 0;
    // The match's own length: a super over or chase is not the overs table's entry.
    const int need = std::max(0, GameState::target - runs);
    const int left = std::max(0, GameState::matchOvers * 6 - balls);
    UpdateStripText("Need " + std::to_string(need) + " from " + std::to_string(left) + " balls");
}

void Scoreboard::ShowTargetScreen(bool show) {
    if (TargetBG) TargetBG->SetActive(show);
    // Hiding also clears the text, so an old target can't linger on the label.
    SetText(targetText, show ? "TARGET  " + std::to_string(GameState::target) : "");
}

void Scoreboard::BowlerToBatsman() {
    const PlayerRecord* bowler =
        PlayerAt(TeamAt(GameState::BowlingTeamIndex), GameState::CurrentBowlerIndex);
    const PlayerRecord* striker =
        PlayerAt(TeamAt(GameState::BattingTeamIndex), GameState::StrikerIndex);
    UpdateStripText((bowler ? bowler->name.value_or("") : "") + " to " +
                    (striker ? striker->name.value_or("") : ""));
}

void Scoreboard::ShowFreeHit(bool show) {
    if (FreeHit) FreeHit->SetActive(show);
}

void Scoreboard::NewOver() {
    // TeamAt serves only as the range check here: it hands out a read-only record, and clearing
    // the texts needs the team itself.
    if (TeamAt(GameState::BattingTeamIndex))
        for (auto& text :
             GameState::teams[static_cast<std::size_t>(GameState::BattingTeamIndex)].ballUpdate)
            text = "";
    // The strip's own list is cleared along with the side's texts, and the next UpdateScorecard
    // draws the slots from it.
    if (auto* list = ScoreboardBallList::Instance()) list->ResetBallList();
}

void Scoreboard::HidePause(bool hide) {
    if (pauseBtn) pauseBtn->gameObject->SetActive(!hide);
}

void Scoreboard::Hide(bool hide) {
    if (hide) {
        MatchPanels::HideTimingMeter();
        // Outside arcadeSixes the screen may sleep again once the strip goes. In that mode hiding
        // leaves the setting as it is.
        if (GameState::gameMode != GameMode::arcadeSixes)
            Screen::sleepTimeout = SleepTimeout::SystemSetting;
        if (Panel) Panel->SetActive(false);
    } else {
        // Each showing installs the back action anew, so going back during play pauses the match
        // just as the button does.
        BackNavigation::Install(this, [this] { PauseGame(); });
        Screen::sleepTimeout = SleepTimeout::NeverSleep;
        if (Panel) Panel->SetActive(true);
    }
    HidePause(hide);
}

void Scoreboard::PauseGame() {
    // The back action arrives here too, so the button's state decides for both: while it is
    // hidden, itself or through a parent, or not interactable, there is no pausing.
    if (!pauseBtn || !pauseBtn->gameObject->activeInHierarchy() || !pauseBtn->interactable) return;
    MatchPanels::HidePauseMenu(false);
    if (auto* core = GameCore::Instance()) core->GamePaused(true);
}
