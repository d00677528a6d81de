// The batting scorecard: one row per squad position of the batting side with the batsman's state
// (yet to bat, not out, out), dismissal, runs, balls, strike rate, fours, sixes and the side's
// score at his dismissal, and the side's score, extras and overs beneath. Its continue opens the
// bowling scorecard.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "frontend/FlagView.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "state/Singleton.h"

class GameObject;
class Image;
class Text;
struct PlayerRecord;

// One row of the card.
struct BattingScorecardBatsmanInfo {
    Ref<Image> Highlight;
    Ref<Text> Name, Status, Runs, Balls, SR, Fours, Sixes, FOW;
};

class BattingScorecard : public Singleton<BattingScorecard> {
public:
    enum State { yetToBat = 0, notOut = 1, out = 2 };

    Ref<GameObject> Panel, BG, ContinueBtn, BackBtn;
    std::array<Color, 3> batsmanStates{Color::white(), Color::white(), Color::white()};
    Ref<Text> battingTeamName, bowlingTeamName;
    FlagView battingTeamFlag, bowlingTeamFlag;
    Ref<GameObject> bowlingTeamBlock;  // hidden in the one-over and chase modes
    Ref<Text> score, overs, extras;
    std::vector<BattingScorecardBatsmanInfo> batsmanInfos;

    void UpdateScoreCard();
    void UpdateWicket(int player);
    void ResetBattingCard();
    void RestartGame();
    void CheckBatsmanStatus();
    void Hide(bool hide);
    void Continue();
    static std::string GetStrikeRate(int teamIndex, int player);
    static std::string GetBatsmanShortName(int teamIndex, int player);
    // Both sides' flags and names.
    void UpdateTeamHeader();

    const MethodTable* Methods() const override;

private:
    void RefreshTeamCard(int teamIndex);
    void RenderRow(int row, const PlayerRecord& p);
    void ControllerTotals();
    int Fitting(int squad) const;  // rows that fit, logged once when short

    mutable bool shortLogged = false;
};
