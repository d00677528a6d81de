// The batting scorecard's rows, header and totals.
#include "match/BattingScorecard.h"

#include "frontend/BackNavigation.h"
#include "match/BattingControls.h"
#include "match/CinematicStandByCamera.h"
#include "match/GameCore.h"
#include "match/ScorecardTexts.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"

// Maps the text name to the method so that Continue can be called by name. The table is built on
// the first call and shared by all later ones.
const MethodTable* BattingScorecard::Methods() const {
    static const MethodTable table = MethodTable::Of<BattingScorecard>({
        {"Continue", &BattingScorecard::Continue},
    });
    return &table;
}

namespace {

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// Returns null for a missing team or an index outside the squad, which lets callers pass unset
// indexes. The pointer leads into the team's own player list and is good only while that list is
// not resized.
const PlayerRecord* PlayerAt(const TeamRecord* team, int index) {
    if (!team || index < 0 || index >= static_cast<int>(team->players.size())) return nullptr;
    return &team->players[static_cast<std::size_t>(index)];
}

// The comparison is exact, so callers upper-case the status first.
bool IsNotOut(const std::string& upperStatus) {
    return upperStatus == "NOT OUT";
}

}  // namespace

// An unknown team or player reads as "0", not as empty text.
std::string BattingScorecard::GetStrikeRate(int teamIndex, int player) {
    const PlayerRecord* p = PlayerAt(GameState::Team(teamIndex), player);
    return p ? ScorecardTexts::WholeStrikeRate(p->batting.RunsScored, p->batting.BallsPlayed) : "0";
}

std::string BattingScorecard::GetBatsmanShortName(int teamIndex, int player) {
    const PlayerRecord* p = PlayerAt(GameState::Team(teamIndex), player);
    return p ? p->shortName : "";
}

// Gives the smaller of squad size and row count, so loops bounded by it stay inside both lists.
// With 15 players and 11 rows it returns 11 and warns on the first such call only; the flag is
// mutable because the method is const.
int BattingScorecard::Fitting(int squad) const {
    const int rows = static_cast<int>(batsmanInfos.size());
    if (squad > rows && !shortLogged) {
        shortLogged = true;
        Debug::LogWarning("[BattingScorecard] " + std::to_string(squad) + " batsmen for " +
                          std::to_string(rows) + " rows; the rest are not shown");
    }
    return squad < rows ? squad : rows;
}

void BattingScorecard::UpdateTeamHeader() {
    const TeamRecord* batting = GameState::Team(GameState::BattingTeamIndex);
    const TeamRecord* bowling = GameState::Team(GameState::BowlingTeamIndex);
    if (batting) battingTeamFlag.Show(*batting);
    if (bowling) bowlingTeamFlag.Show(*bowling);
    // A side that is not found gets an empty name, while its flag keeps the last picture.
    SetText(battingTeamName, batting ? GameState::ToUpperCase(batting->name.value_or("")) : "");
    SetText(bowlingTeamName, bowling ? GameState::ToUpperCase(bowling->name.value_or("")) : "");
}

// The row must already be within batsmanInfos; it is not checked here. The status text alone picks
// the state: empty is yet to bat, NOT OUT in any letter case is not out, and all other text is
// out.
void BattingScorecard::RenderRow(int row, const PlayerRecord& p) {
    BattingScorecardBatsmanInfo& info = batsmanInfos[static_cast<std::size_t>(row)];
    const std::string status = p.batting.Status.value_or("");
    const std::string upper = GameState::ToUpperCase(status);
    SetText(info.Name, GameState::ToUpperCase(p.shortName));
    if (status.empty()) {
        if (info.Highlight) info.Highlight->color = batsmanStates[yetToBat];
        if (info.Name) info.Name->fontStyle = FontStyle::Normal;
        // Figures are blanked, not set to zero, so a row reused from another innings shows nothing
        // old.
        for (auto* label :
             {&info.Status, &info.Runs, &info.Balls, &info.SR, &info.Fours, &info.Sixes, &info.FOW})
            SetText(*label, "");
        return;
    }
    const bool notOutNow = IsNotOut(upper);
    if (info.Highlight) info.Highlight->color = batsmanStates[notOutNow ? notOut : out];
    if (info.Name) info.Name->fontStyle = notOutNow ? FontStyle::Bold : FontStyle::Normal;
    // The side's score at the dismissal means nothing while he is still in, so it stays blank
    // until he is out.
    SetText(info.FOW, notOutNow ? "" : std::to_string(p.batting.FOW));
    SetText(info.Status, upper);
    SetText(info.Runs, std::to_string(p.batting.RunsScored));
    SetText(info.Balls, std::to_string(p.batting.BallsPlayed));
    SetText(info.SR, ScorecardTexts::WholeStrikeRate(p.batting.RunsScored, p.batting.BallsPlayed));
    SetText(info.Fours, std::to_string(p.batting.Fours));
    SetText(info.Sixes, std::to_string(p.batting.Sixes));
}

void BattingScorecard::ControllerTotals() {
    // Without a match controller the three totals keep their last text.
    if (GameCore* core = GameCore::Instance()) {
        SetText(score, core->ScoreStr);
        SetText(extras, core->ExtraStr);
        SetText(overs, core->OversStr);
    }
}

void BattingScorecard::UpdateScoreCard() {
    UpdateTeamHeader();
    const TeamRecord* batting = GameState::Team(GameState::BattingTeamIndex);
    // Only the two batters at the crease are refreshed; the other rows are left as they stand. A
    // player's squad index is also his row number, here and in the other methods.
    for (int index : {GameState::StrikerIndex, GameState::NonStrikerIndex}) {
        const PlayerRecord* p = PlayerAt(batting, index);
        // PlayerAt has already refused negative indexes, so only the upper bound against the rows
        // is left to check.
        if (!p || index >= static_cast<int>(batsmanInfos.size())) continue;
        BattingScorecardBatsmanInfo& info = batsmanInfos[static_cast<std::size_t>(index)];
        const std::string upper = GameState::ToUpperCase(p->batting.Status.value_or(""));
        SetText(info.Status, upper);
        SetText(info.Runs, std::to_string(p->batting.RunsScored));
        SetText(info.Balls, std::to_string(p->batting.BallsPlayed));
        SetText(info.SR,
                ScorecardTexts::WholeStrikeRate(p->batting.RunsScored, p->batting.BallsPlayed));
        SetText(info.Fours, std::to_string(p->batting.Fours));
        SetText(info.Sixes, std::to_string(p->batting.Sixes));
        if (IsNotOut(upper)) {
            if (info.Highlight) info.Highlight->color = batsmanStates[notOut];
            if (info.Name) info.Name->fontStyle = FontStyle::Bold;
            SetText(info.FOW, "");
        } else {
            // This branch leaves the FOW label alone; UpdateWicket writes it through RenderRow.
            if (info.Name) info.Name->fontStyle = FontStyle::Normal;
            if (info.Highlight)
                info.Highlight->color = batsmanStates[upper.empty() ? yetToBat : out];
        }
    }
    ControllerTotals();
    CheckBatsmanStatus();
}

// Redraws the whole row, so the dismissal text, the out colour and the score at the wicket change
// together.
void BattingScorecard::UpdateWicket(int player) {
    const PlayerRecord* p = PlayerAt(GameState::Team(GameState::BattingTeamIndex), player);
    if (p && player < static_cast<int>(batsmanInfos.size())) RenderRow(player, *p);
}

void BattingScorecard::ResetBattingCard() {
    UpdateTeamHeader();
    const TeamRecord* batting = GameState::Team(GameState::BattingTeamIndex);
    const int shown = Fitting(batting ? static_cast<int>(batting->players.size()) : 0);
    // Runs over every row, not just the squad's, so that rows beyond a shorter squad lose their
    // old names too.
    for (int r = 0; r < static_cast<int>(batsmanInfos.size()); ++r) {
        BattingScorecardBatsmanInfo& info = batsmanInfos[static_cast<std::size_t>(r)];
        if (info.Highlight) info.Highlight->color = batsmanStates[yetToBat];
        if (info.Name) info.Name->fontStyle = FontStyle::Normal;
        // With no batting side shown is 0, so the null pointer is never followed.
        SetText(info.Name, r < shown ? GameState::ToUpperCase(batting->players[r].shortName) : "");
        for (auto* label :
             {&info.Status, &info.Runs, &info.Balls, &info.SR, &info.Fours, &info.Sixes, &info.FOW})
            SetText(*label, "");
    }
    ControllerTotals();
}

// Unlike ResetBattingCard, this rebuilds the rows from the stored records, so figures already made
// reappear. Rows past the squad are not touched.
void BattingScorecard::RestartGame() {
    UpdateTeamHeader();
    const TeamRecord* batting = GameState::Team(GameState::BattingTeamIndex);
    const int shown = Fitting(batting ? static_cast<int>(batting->players.size()) : 0);
    for (int r = 0; r < shown; ++r)
        RenderRow(r, batting->players[static_cast<std::size_t>(r)]);
    ControllerTotals();
}

void BattingScorecard::RefreshTeamCard(int teamIndex) {
    const TeamRecord* team = GameState::Team(teamIndex);
    if (!team) return;
    const int shown = Fitting(static_cast<int>(team->players.size()));
    for (int r = 0; r < shown; ++r)
        RenderRow(r, team->players[static_cast<std::size_t>(r)]);
    // Totals come from the team's own record here, not from the controller's ready-made strings,
    // so this works without a GameCore. 152 runs for 4 wickets reads 152/4.
    SetText(score, std::to_string(team->currentMatchScores) + "/" +
                       std::to_string(team->currentMatchWickets));
    SetText(extras, "EXTRAS " + std::to_string(team->currentMatchExtras));
    SetText(overs, "OVERS " + ScorecardTexts::Overs(team->currentMatchBalls) + "(" +
                       std::to_string(GameState::matchOvers) + ")");
}

// Goes by the text already on the label, not by the player's record, so it has to run after the
// status labels are written.
void BattingScorecard::CheckBatsmanStatus() {
    for (auto& info : batsmanInfos)
        if (info.Status && IsNotOut(GameState::ToUpperCase(info.Status->text)) && info.Highlight)
            info.Highlight->color = batsmanStates[notOut];
}

void BattingScorecard::Hide(bool hide) {
    if (hide) {
        // Hiding a card that was not up leaves the standby camera to the panel that is.
        const bool shown = Panel && Panel->activeSelf();
        if (BG) BG->SetActive(false);
        if (Panel) Panel->SetActive(false);
        // Rows and totals are rewritten even when the card was already hidden, so they match the
        // records at that moment.
        RefreshTeamCard(GameState::BattingTeamIndex);
        if (auto* standby = CinematicStandByCamera::Instance(); standby && shown)
            standby->PauseTween();
        return;
    }
    BackNavigation::Clear();  // the card's own buttons lead on; the pause menu installs its own
    // Relies on the order of the GameMode values: the block shows only for modes declared before
    // superOver.
    if (bowlingTeamBlock) bowlingTeamBlock->SetActive(GameState::gameMode < GameMode::superOver);
    if (BG) BG->SetActive(true);
    GameCore* core = GameCore::Instance();
    // A paused or finished match offers only the way back; otherwise only Continue shows, which
    // leads on to the bowling card.
    const bool backOnly = (core && core->isGamePaused) || GameState::matchFinished;
    if (BackBtn) BackBtn->SetActive(backOnly);
    if (ContinueBtn) ContinueBtn->SetActive(!backOnly);
    if (Panel) Panel->SetActive(true);
    if (auto* standby = CinematicStandByCamera::Instance()) standby->RotateStandbyCam();
    if (auto* controls = BattingControls::Instance()) {
        // EnableRun is a coroutine even for hiding, so it is started on the controls; its false
        // path ends without waiting.
        controls->StartCoroutine(controls->EnableRun(false));
        controls->EnableCancelRun(false);
    }
    CheckBatsmanStatus();
}

void BattingScorecard::Continue() {
    // This card comes down first, which also pauses the standby camera if the card was up, and
    // only then is the bowling card asked for.
    Hide(true);
    if (GameCore* core = GameCore::Instance()) core->ShowBowlingScorecard();
}
