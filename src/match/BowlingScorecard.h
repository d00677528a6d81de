// The bowling scorecard: the bowlers of a side with their type, overs, maidens, runs, wickets
// and economy, and the choice of the next over's bowler (BowlerChoice's rules): final when the
// computer bowls, a preselected row the user may change when the user bowls. Its continue shows
// the ad overlay first and goes on when the overlay closes, or after a time-out if it never does.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "frontend/FlagView.h"
#include "match/BowlerChoice.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "state/Singleton.h"

class Button;
class GameObject;
class Image;
class Text;

// One row of the card.
struct BowlingScorecardBowlerInfo {
    Ref<Text> Name, Type, Overs, Maiden, Runs, Wickets, ERate;
    Ref<Image> Highlight;
    Ref<Button> ClickBtn;
};

class BowlingScorecard : public Singleton<BowlingScorecard> {
public:
    // Row looks: available, chosen, unavailable.
    enum State { available = 0, chosen = 1, unavailable = 2 };

    Ref<GameObject> scorecard, BG, ContinueBtn, BackBtn;
    Ref<GameObject> chooseHint;  // shown while the user picks the next bowler
    Ref<Text> bowlingTeamName, battingTeamName, extras, overs, score;
    FlagView bowlingTeamFlag, battingTeamFlag;
    std::vector<BowlingScorecardBowlerInfo> bowlerDetail;
    std::array<Color, 3> bowlerStates{Color::white(), Color::white(), Color::white()};
    int selectedBowlerRow = -1;
    int lastBowlerRow = -1;
    std::vector<int> bowlerList;  // squad indices of the rows, ascending
    int quotaOvers = 0;
    int shownInnings = 1;
    bool continuedOnce = false;
    // The ad overlay's count-down, and how long past it the card waits for the overlay's call.
    float adSeconds = 4.0f;
    float adGraceSeconds = 2.0f;
    // Shows the ad overlay for the seconds given and calls back when it closes; left empty, the
    // scene's AdLoadingPanel does (and without one the card goes on at once).
    std::function<void(float seconds, std::function<void()> closed)> showAdOverlay;

    void ResetBowlingScorecard();
    void OverCompleted();
    void GetRandomBowler();
    void BowlerSelected(int row);
    void ContinueSelected();
    void Continue();
    void UpdateScorecard();
    void Hide(bool hide);
    void InningsCompleted();
    // The card turns to the other side's bowlers, and back.
    void SwapScorecard();
    void RestartGame();
    // The card shows the bowling side's bowlers (its header names them).
    void ShowBowlingSide();
    std::string GetOversBowled(int teamIndex, int player) const;
    std::string GetEconRate(int teamIndex, int player) const;
    static std::string GetBowlerTypeLabel(const std::string& type, const std::string& hand);
    // The rules on the rows as they stand.
    BowlerChoice Choice() const;
    bool ComputerBowls() const;
    bool UserBowls() const;

    const MethodTable* Methods() const override;

private:
    void UpdateTeamHeader();
    void RefreshTeamCard(int teamIndex);
    void BuildBowlerList(int teamIndex);
    bool IsQuotaReached(int row) const;
    void ForceBowlerIfNeeded();
    void SetRow(int row, State state, bool bold);
    void SetButton(int row, bool on);
    void DisableBowlerButtons();
    void LockRowsWithoutContinue();
    void ContinueAfterAd();
    void ResumePlay();
    int Fitting(int wanted) const;  // rows that fit, logged once when short

    bool continuePending = false;
    int continueToken = 0;
    mutable bool shortLogged = false;
};
