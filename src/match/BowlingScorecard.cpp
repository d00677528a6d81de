// The bowling scorecard's rows, its header and totals, the next bowler and its continue.
#include "match/BowlingScorecard.h"

#include "engine/GameEngine.h"
#include "frontend/BackNavigation.h"
#include "match/CinematicStandByCamera.h"
#include "match/GameCore.h"
#include "match/MatchSummaryPanel.h"
#include "match/PauseGamePanel.h"
#include "match/ScorecardTexts.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AdLoadingPanel.h"
#include "state/GameState.h"

const MethodTable* BowlingScorecard::Methods() const {
    static const MethodTable table = MethodTable::Of<BowlingScorecard>({
        {"BowlerSelected", &BowlingScorecard::BowlerSelected},
        {"Continue", &BowlingScorecard::Continue},
        {"SwapScorecard", &BowlingScorecard::SwapScorecard},
    });
    return &table;
}

namespace {

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

std::string Upper(const std::optional<std::string>& text) {
    return GameState::ToUpperCase(text.value_or(""));
}

// A missing style and an empty one both count as no bowler. BuildBowlerList and RefreshTeamCard
// filter with this same test, which keeps row r of the bowling side's card and entry r of
// bowlerList on the same player.
bool HasBowlingStyle(const PlayerRecord& p) {
    return !p.bowling.bowlingStyle.value_or("").empty();
}

std::string TeamTotals(const TeamRecord& team, std::string& extrasText, std::string& oversText) {
    extrasText = "EXTRAS " + std::to_string(team.currentMatchExtras);
    oversText = "OVERS " + ScorecardTexts::Overs(team.currentMatchBalls) + "(" +
                std::to_string(GameState::matchOvers) + ")";
    return std::to_string(team.currentMatchScores) + "-" + std::to_string(team.currentMatchWickets);
}

}  // namespace

bool BowlingScorecard::ComputerBowls() const {
    return !GameState::UserBowls();
}
bool BowlingScorecard::UserBowls() const {
    return GameState::UserBowls();
}

// Just the exact hand "L" gives the left-arm text; an empty or other hand reads as right. So "2"
// with "L" gives LEFT LEG SPIN, and a type outside the table gives a dash.
std::string BowlingScorecard::GetBowlerTypeLabel(const std::string& type, const std::string& hand) {
    struct Row {
        const char* type;
        const char* right;
        const char* left;
    };
    static constexpr Row rows[] = {{"0", "RIGHT ARM FAST", "LEFT ARM FAST"},
                                   {"1", "RIGHT OFF SPIN", "LEFT OFF SPIN"},
                                   {"2", "RIGHT LEG SPIN", "LEFT LEG SPIN"},
                                   {"3", "RIGHT ARM MEDIUM", "LEFT ARM MEDIUM"}};
    for (const Row& r : rows)
        if (type == r.type) return hand == "L" ? r.left : r.right;
    return "-";
}

std::string BowlingScorecard::GetOversBowled(int teamIndex, int player) const {
    const TeamRecord* team = GameState::Team(teamIndex);
    if (!team || player < 0 || player >= static_cast<int>(team->players.size())) return "0.0";
    return ScorecardTexts::Overs(
        team->players[static_cast<std::size_t>(player)].bowling.BallsBowled);
}

std::string BowlingScorecard::GetEconRate(int teamIndex, int player) const {
    const TeamRecord* team = GameState::Team(teamIndex);
    if (!team || player < 0 || player >= static_cast<int>(team->players.size())) return "0";
    const BowlingStats& b = team->players[static_cast<std::size_t>(player)].bowling;
    return ScorecardTexts::Economy(b.RunsGiven, b.BallsBowled);
}

// Limits a count of bowlers to the rows the card has: 9 bowlers on 7 rows give 7. The warning is
// logged for the first overflow alone, though later refreshes ask again.
int BowlingScorecard::Fitting(int wanted) const {
    const int rows = static_cast<int>(bowlerDetail.size());
    if (wanted > rows && !shortLogged) {
        shortLogged = true;
        Debug::LogWarning("[BowlingScorecard] " + std::to_string(wanted) + " bowlers for " +
                          std::to_string(rows) + " rows; the rest are not shown");
    }
    return wanted < rows ? wanted : rows;
}

// ---- rows --------------------------------------------------------------------------------------

void BowlingScorecard::SetRow(int row, State state, bool bold) {
    if (row < 0 || row >= static_cast<int>(bowlerDetail.size())) return;
    BowlingScorecardBowlerInfo& info = bowlerDetail[static_cast<std::size_t>(row)];
    if (info.Highlight) info.Highlight->color = bowlerStates[state];
    if (info.Name) info.Name->fontStyle = bold ? FontStyle::Bold : FontStyle::Normal;
}

void BowlingScorecard::SetButton(int row, bool on) {
    if (row < 0 || row >= static_cast<int>(bowlerDetail.size())) return;
    if (auto& b = bowlerDetail[static_cast<std::size_t>(row)].ClickBtn) b->interactable = on;
}

void BowlingScorecard::DisableBowlerButtons() {
    for (int r = 0; r < static_cast<int>(bowlerDetail.size()); ++r)
        SetButton(r, false);
}

void BowlingScorecard::LockRowsWithoutContinue() {
    // No visible Continue means the card is just being looked at, from a pause or after the match,
    // so the rows must not take clicks.
    if (!ContinueBtn || !ContinueBtn->activeSelf()) DisableBowlerButtons();
}

// ---- the bowlers -------------------------------------------------------------------------------

void BowlingScorecard::BuildBowlerList(int teamIndex) {
    bowlerList.clear();
    quotaOvers = BowlerChoice::QuotaOvers(GameState::matchOvers);
    const TeamRecord* team = GameState::Team(teamIndex);
    if (!team) return;
    const int squad = static_cast<int>(team->players.size());
    for (int i = 0; i < squad; ++i)
        if (HasBowlingStyle(team->players[static_cast<std::size_t>(i)])) bowlerList.push_back(i);
    // Two is the least with which nobody bowls two overs running. A single listed bowler is
    // dropped before the wider list is built, which adds him again unless he keeps wicket.
    if (bowlerList.size() >= 2) return;
    // Too few listed bowlers for the rules: everyone but the keeper bowls.
    bowlerList.clear();
    for (int i = 0; i < squad; ++i)
        if (i != team->keeperIndex) bowlerList.push_back(i);
    if (bowlerList.empty())
        Debug::LogError("[BowlingScorecard] the bowling side has nobody to bowl; the bowler stays");
}

// Takes a fresh snapshot of the match for the rules in BowlerChoice; nothing is kept between
// calls, so the answer follows the current balls and rows.
BowlerChoice BowlingScorecard::Choice() const {
    BowlerChoice c;
    c.matchOvers = GameState::matchOvers;
    c.shareBalls = BowlerChoice::ShareBalls(GameState::matchOvers);
    c.shareApplies = GameState::gameMode < GameMode::testMatch;
    c.quotaOvers = quotaOvers;
    c.lastBowlerRow = lastBowlerRow;
    const TeamRecord* bowling = GameState::Team(GameState::BowlingTeamIndex);
    const TeamRecord* batting = GameState::Team(GameState::BattingTeamIndex);
    // Whole overs of the batting side: 27 balls give 4, and the 3 balls of the fifth over are not
    // counted.
    c.completedOvers = batting ? batting->currentMatchBalls / 6 : 0;
    for (int index : bowlerList) {
        const bool valid =
            bowling && index >= 0 && index < static_cast<int>(bowling->players.size());
        // An invalid index still adds a zero, so that ballsBowled keeps one entry for each entry
        // of bowlerList.
        c.ballsBowled.push_back(
            valid ? bowling->players[static_cast<std::size_t>(index)].bowling.BallsBowled : 0);
    }
    return c;
}

bool BowlingScorecard::IsQuotaReached(int row) const {
    return Choice().IsQuotaReached(row);
}

void BowlingScorecard::ResetBowlingScorecard() {
    selectedBowlerRow = lastBowlerRow = -1;
    UpdateTeamHeader();
    BuildBowlerList(GameState::BowlingTeamIndex);
    const TeamRecord* team = GameState::Team(GameState::BowlingTeamIndex);
    const int shown = Fitting(static_cast<int>(bowlerList.size()));
    for (int r = 0; r < static_cast<int>(bowlerDetail.size()); ++r) {
        BowlingScorecardBowlerInfo& info = bowlerDetail[static_cast<std::size_t>(r)];
        SetRow(r, available, false);
        // Rows past the end of the list are blanked and locked here; the continue keeps
        // bowlerList[r] below from reading past its end.
        if (r >= shown || !team) {
            for (auto* label : {&info.Name, &info.Type, &info.Overs, &info.Maiden, &info.Runs,
                                &info.Wickets, &info.ERate})
                SetText(*label, "");
            SetButton(r, false);
            continue;
        }
        const PlayerRecord& p = team->players[static_cast<std::size_t>(bowlerList[r])];
        SetText(info.Name, GameState::ToUpperCase(p.shortName));
        SetText(info.Type,
                GetBowlerTypeLabel(p.bowling.bowlingRank, p.bowling.bowlingHand.value_or("")));
        SetText(info.Overs, "0.0");
        SetText(info.Maiden, "0");
        SetText(info.Runs, "0");
        SetText(info.Wickets, "0");
        SetText(info.ERate, "0");
        SetButton(r, UserBowls());
    }
}

void BowlingScorecard::OverCompleted() {
    const BowlerChoice c = Choice();
    for (int r = 0; r < c.Rows(); ++r) {
        const bool used = c.IsQuotaReached(r);
        // While the computer bowls, rows change just where the quota is used up. For the user each
        // row is set anew, which also frees the bowler who had to rest in the over before.
        if (ComputerBowls()) {
            if (used) {
                SetButton(r, false);
                SetRow(r, unavailable, false);
            }
        } else {
            SetButton(r, !used);
            SetRow(r, used ? unavailable : available, false);
        }
    }
    // Nobody bowls two overs running.
    if (selectedBowlerRow >= 0 && selectedBowlerRow < c.Rows() && c.Rows() > 1) {
        // selectedBowlerRow still names the bowler of the over just ended, so this must run before
        // GetRandomBowler replaces it. With a single row the rule is waived, or nobody could bowl.
        SetButton(selectedBowlerRow, false);
        SetRow(selectedBowlerRow, unavailable, false);
    }
    GetRandomBowler();
}

// A negative row means the rules leave a choice. Otherwise the forced row takes the selection and
// the others are locked and marked unavailable; the forced row's own highlight is left to the
// caller.
void BowlingScorecard::ForceBowlerIfNeeded() {
    const int forced = Choice().ForcedRow();
    if (forced < 0) return;
    selectedBowlerRow = forced;
    for (int r = 0; r < static_cast<int>(bowlerList.size()); ++r)
        if (r != forced) {
            SetButton(r, false);
            SetRow(r, unavailable, false);
        }
}

void BowlingScorecard::GetRandomBowler() {
    const int row = Choice().Choose();
    if (row < 0) return;  // nobody to bowl: the logged list keeps the current bowler
    selectedBowlerRow = row;
    // This may replace the row just drawn, so the highlight, the current bowler and lastBowlerRow
    // are set after it.
    ForceBowlerIfNeeded();
    SetRow(selectedBowlerRow, chosen, true);
    // Turns the card row into a squad index: with a bowlerList of 3, 7, 9, row 1 makes player 7
    // the bowler. The engine's jersey and hair updates come after this change.
    GameState::CurrentBowlerIndex = bowlerList[static_cast<std::size_t>(selectedBowlerRow)];
    if (auto* e = GameEngine::Instance()) {
        e->UpdateBowlingSideJersey();
        e->UpdateBowlerHair();
    }
    lastBowlerRow = selectedBowlerRow;
}

void BowlingScorecard::BowlerSelected(int row) {
    if (GameState::gameMode > GameMode::testMatch || !UserBowls()) return;
    const TeamRecord* bowling = GameState::Team(GameState::BowlingTeamIndex);
    // After SwapScorecard the left-hand name is the batting side's and the rows list its bowlers;
    // a click there must not change the selection, so the names have to match.
    if (!bowling || !bowlingTeamName || bowlingTeamName->text != Upper(bowling->name)) return;
    if (row < 0 || row >= static_cast<int>(bowlerList.size())) return;
    if (selectedBowlerRow >= 0) SetRow(selectedBowlerRow, available, false);
    // This moves the selection alone; CurrentBowlerIndex follows in ContinueAfterAd, so the user
    // can pick another row until then.
    selectedBowlerRow = row;
    SetRow(row, chosen, true);
}

void BowlingScorecard::ContinueSelected() {
    DisableBowlerButtons();
    lastBowlerRow = selectedBowlerRow;
}

// ---- the card ----------------------------------------------------------------------------------

void BowlingScorecard::UpdateTeamHeader() {
    const TeamRecord* bowling = GameState::Team(GameState::BowlingTeamIndex);
    const TeamRecord* batting = GameState::Team(GameState::BattingTeamIndex);
    if (bowling) bowlingTeamFlag.Show(*bowling);
    if (batting) battingTeamFlag.Show(*batting);
    SetText(bowlingTeamName, bowling ? Upper(bowling->name) : "");
    SetText(battingTeamName, batting ? Upper(batting->name) : "");
}

void BowlingScorecard::ShowBowlingSide() {
    UpdateTeamHeader();
}

// Redraws the rows for either side without touching the header; callers keep the two in step. In a
// test match it returns at once and leaves the card as it is.
void BowlingScorecard::RefreshTeamCard(int teamIndex) {
    if (GameState::gameMode == GameMode::testMatch) return;
    const bool bowlingSide = teamIndex == GameState::BowlingTeamIndex;
    for (int r = 0; r < static_cast<int>(bowlerDetail.size()); ++r) {
        if (ComputerBowls() && continuedOnce) {
            if (r == selectedBowlerRow) SetRow(r, bowlingSide ? chosen : available, bowlingSide);
            SetButton(r, false);
        } else if (UserBowls() && !bowlingSide) {
            SetRow(r, available, false);
        }
        BowlingScorecardBowlerInfo& info = bowlerDetail[static_cast<std::size_t>(r)];
        // The labels are cleared first, because the two sides can have different numbers of
        // bowlers and a shorter list would leave old names below it.
        for (auto* label : {&info.Name, &info.Type, &info.Overs, &info.Maiden, &info.Runs,
                            &info.Wickets, &info.ERate})
            SetText(*label, "");
    }
    if (UserBowls() && bowlingSide) ForceBowlerIfNeeded();

    const TeamRecord* team = GameState::Team(teamIndex);
    if (!team) return;
    std::vector<int> bowlers;
    for (int i = 0; i < static_cast<int>(team->players.size()); ++i)
        if (HasBowlingStyle(team->players[static_cast<std::size_t>(i)])) bowlers.push_back(i);
    // The fallback of BuildBowlerList is reused for the bowling side alone, since bowlerList holds
    // indexes into that side's squad and would pick unrelated players from the batting side's.
    if (bowlingSide && bowlers.size() < 2) bowlers = bowlerList;
    const int shown = Fitting(static_cast<int>(bowlers.size()));
    for (int r = 0; r < shown; ++r) {
        const PlayerRecord& p = team->players[static_cast<std::size_t>(bowlers[r])];
        BowlingScorecardBowlerInfo& info = bowlerDetail[static_cast<std::size_t>(r)];
        SetText(info.Name, GameState::ToUpperCase(p.shortName));
        SetText(info.Type, GameState::ToUpperCase(GetBowlerTypeLabel(
                               p.bowling.bowlingRank, p.bowling.bowlingHand.value_or(""))));
        SetText(info.Overs, GetOversBowled(teamIndex, bowlers[r]));
        SetText(info.Maiden, std::to_string(p.bowling.Maiden));
        SetText(info.Runs, std::to_string(p.bowling.RunsGiven));
        SetText(info.Wickets, std::to_string(p.bowling.Wicket));
        SetText(info.ERate, GetEconRate(teamIndex, bowlers[r]));
    }
    // The totals of the side that batted against these bowlers.
    const TeamRecord* against =
        GameState::Team(bowlingSide ? GameState::BattingTeamIndex : GameState::BowlingTeamIndex);
    if (against) {
        std::string extrasText, oversText;
        SetText(score, TeamTotals(*against, extrasText, oversText));
        SetText(extras, extrasText);
        SetText(overs, oversText);
    }
    // Comes last so that it overrides the highlights set above: once the innings is over no row
    // stays marked as chosen or unavailable.
    if (GameCore* core = GameCore::Instance(); core && core->inningsCompleted)
        for (int r = 0; r < static_cast<int>(bowlerDetail.size()); ++r)
            SetRow(r, available, false);
}

void BowlingScorecard::UpdateScorecard() {
    UpdateTeamHeader();
    RefreshTeamCard(GameState::BowlingTeamIndex);
}

void BowlingScorecard::Hide(bool hide) {
    if (hide) {
        // Hiding a card that was not up leaves the standby camera to the panel that is.
        const bool shown = scorecard && scorecard->activeSelf();
        if (BG && GameState::gameMode != GameMode::testMatch) BG->SetActive(false);
        // shown has to be read before this turns the card off, or the standby camera would not be
        // paused.
        if (scorecard) scorecard->SetActive(false);
        // From the first continue on, hiding also puts a swapped card back to the bowling side,
        // ready for the next opening.
        if (continuedOnce) {
            RefreshTeamCard(GameState::BowlingTeamIndex);
            UpdateTeamHeader();
        }
        if (auto* standby = CinematicStandByCamera::Instance(); standby && shown)
            standby->PauseTween();
        return;
    }
    BackNavigation::Clear();  // the card's own buttons lead on; the pause menu installs its own
    if (BG) BG->SetActive(true);
    GameCore* core = GameCore::Instance();
    // During a pause or after the match the card is for reading: it offers Back in place of
    // Continue and hides the hint to choose.
    const bool backOnly = (core && core->isGamePaused) || GameState::matchFinished;
    if (BackBtn) BackBtn->SetActive(backOnly);
    if (ContinueBtn) ContinueBtn->SetActive(!backOnly);
    if (chooseHint) chooseHint->SetActive(!backOnly && UserBowls());
    if (scorecard) scorecard->SetActive(true);
    RefreshTeamCard(GameState::BowlingTeamIndex);
    UpdateScorecard();
    if (auto* standby = CinematicStandByCamera::Instance()) standby->RotateStandbyCam();
    // Needs ContinueBtn to be switched already, as it reads whether that button is active.
    LockRowsWithoutContinue();
}

void BowlingScorecard::SwapScorecard() {
    if (GameState::gameMode > GameMode::testMatch) return;
    const TeamRecord* bowling = GameState::Team(GameState::BowlingTeamIndex);
    const TeamRecord* batting = GameState::Team(GameState::BattingTeamIndex);
    if (!bowling || !batting) return;
    // The left-hand name says whose bowlers the rows list.
    const bool showingBowlingSide =
        bowlingTeamName && bowlingTeamName->text == Upper(bowling->name);
    // Rows, names and flags change together, since later clicks are judged by the left-hand name.
    // selectedBowlerRow keeps its number through the swap, so its highlight is dropped for the
    // batting side's bowlers and put back on return.
    if (showingBowlingSide) {
        RefreshTeamCard(GameState::BattingTeamIndex);
        SetText(bowlingTeamName, Upper(batting->name));
        SetText(battingTeamName, Upper(bowling->name));
        bowlingTeamFlag.Show(*batting);
        battingTeamFlag.Show(*bowling);
        SetRow(selectedBowlerRow, available, false);
    } else {
        RefreshTeamCard(GameState::BowlingTeamIndex);
        UpdateTeamHeader();
        SetRow(selectedBowlerRow, chosen, true);
    }
    if (GameCore* core = GameCore::Instance(); core && core->inningsCompleted)
        for (int r = 0; r < static_cast<int>(bowlerDetail.size()); ++r)
            SetRow(r, available, false);
    LockRowsWithoutContinue();
}

void BowlingScorecard::InningsCompleted() {
    if (GameState::gameMode > GameMode::testMatch) return;
    for (int r = 0; r < static_cast<int>(bowlerList.size()); ++r) {
        SetButton(r, false);
        SetRow(r, available, false);
    }
}

void BowlingScorecard::RestartGame() {
    if (GameState::gameMode > GameMode::testMatch) return;
    // Finds the row again from the current squad index, so bowlerList must already be built: with
    // 3, 7, 9 and player 9 the row is 2. A bowler not in the list leaves -1.
    selectedBowlerRow = -1;
    for (int r = 0; r < static_cast<int>(bowlerList.size()); ++r)
        if (bowlerList[static_cast<std::size_t>(r)] == GameState::CurrentBowlerIndex)
            selectedBowlerRow = r;
    UpdateTeamHeader();
    if (GameState::gameMode != GameMode::testMatch) {
        const BowlerChoice c = Choice();
        for (int r = 0; r < c.Rows(); ++r)
            if (c.IsQuotaReached(r)) {
                SetButton(r, false);
                SetRow(r, unavailable, false);
            }
    }
    UpdateScorecard();
    DisableBowlerButtons();
    lastBowlerRow = selectedBowlerRow;
}

// ---- continue ----------------------------------------------------------------------------------

// The overlay's call and the time-out race; whichever comes first continues, once.
void BowlingScorecard::Continue() {
    if (continuePending) return;
    continuePending = true;
    // Marks this press. If the overlay of press 1 ends late, while press 2 is waiting, its token 1
    // differs from 2 and it does nothing.
    const int token = ++continueToken;
    Ref<BowlingScorecard> self(this);
    auto go = [self, token] {
        BowlingScorecard* card = self.get();
        if (!card || !card->continuePending || card->continueToken != token) return;
        // Clearing the flag before continuing makes the slower of the two calls return at the
        // check above.
        card->continuePending = false;
        card->ContinueAfterAd();
    };
    AdLoadingPanel* ads = AdLoadingPanel::Instance();
    if (!showAdOverlay && !ads) {
        go();
        return;
    }
    // The timer starts before the overlay so that play goes on even if the overlay does not report
    // back; the grace time lets a working overlay finish first.
    Tween::DelayedCall(adSeconds + adGraceSeconds, go, true).SetOwner(this);
    if (showAdOverlay)
        showAdOverlay(adSeconds, go);
    else
        ads->ShowMRECLoadingAD(adSeconds, go);
}

void BowlingScorecard::ContinueAfterAd() {
    // Set before Hide, which restores the bowling side's card just when this is true.
    continuedOnce = true;
    Hide(true);
    GameCore* core = GameCore::Instance();
    // The finished match is tested before the pause, so the summary wins when both hold.
    if (GameState::matchFinished) {
        if (auto* summary = MatchSummaryPanel::Instance()) summary->ShowPanel();
        return;
    }
    if (core && core->isGamePaused) {
        core->AgainToGamePauseScreen();
        if (auto* pause = PauseGamePanel::Instance()) pause->Hide(false);
        return;
    }
    // The user's selection takes effect here; with nothing selected the bowler set before stays.
    if (selectedBowlerRow >= 0 && selectedBowlerRow < static_cast<int>(bowlerList.size()))
        GameState::CurrentBowlerIndex = bowlerList[static_cast<std::size_t>(selectedBowlerRow)];
    ResumePlay();
}

void BowlingScorecard::ResumePlay() {
    // The break is over: its dimmed background goes with the card.
    if (auto* pause = PauseGamePanel::Instance()) pause->Hide(true);
    if (auto* e = GameEngine::Instance()) e->EnableAllSkinRenderers(true);
    if (auto* core = GameCore::Instance()) core->ShowScoreCard();
    if (auto* e = GameEngine::Instance()) {
        // ContinueAfterAd may have changed the bowler just before this call, so the bowler's looks
        // are refreshed again.
        e->UpdateBowlingSideJersey();
        e->UpdateBowlerHair();
    }
}
