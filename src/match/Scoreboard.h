// The score strip of the match scene: match kind, the batting side's score and overs, both
// flags, striker and non-striker with runs and balls, the bowler's figures, a message line, the
// symbols of the over's balls, the power-play, free-hit and target badges and the pause button.
// It copies what the controller and the records already hold; it computes no score.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frontend/FlagView.h"
#include "platform/core/Object.h"
#include "state/Singleton.h"

class Button;
class GameObject;
class Text;
class Transform;

class Scoreboard : public Singleton<Scoreboard> {
public:
    // The strip shows slots 0..14 for ever; a longer over adds slots that go at its end.
    static constexpr int fixedSlots = 15;
    static constexpr int nameLength = 10;  // striker and non-striker names are cut to this

    Ref<GameObject> Panel;  // the strip's root
    Ref<Text> matchTypeText;
    Ref<Text> battingTeamName;
    FlagView battingTeamFlag;
    FlagView bowlingTeamFlag;
    Ref<Text> batsmanName, batsmanScore, batsmanBalls;  // the striker
    Ref<Text> runnerName, runnerScore, runnerBalls;     // the non-striker
    Ref<Text> ScoreWicketsText, OversText;
    Ref<Text> bowlerName, bowlerScoreWicketsText, bowlerTotalOvers;
    Ref<Text> lastBowlSpeed;  // the message line
    // One label per ball slot in display order; a slot is the label's parent object.
    std::vector<Ref<Text>> BallStatsList;
    // Makes one more slot under the slots' container and returns its label (the slot template).
    std::function<Text*(Transform* container)> BallInfo;
    Ref<Text> RunRateText;  // the current rate, and the required one in the chase
    Ref<GameObject> PowerPlay;
    Ref<GameObject> FreeHit;
    Ref<GameObject> TargetBG;
    Ref<Text> targetText;
    Ref<Button> pauseBtn;

    void Start() override;

    // Every text of the strip from the controller's texts and the records.
    void UpdateScorecard();
    // The player's legal balls as overs: 13 balls give "2.1".
    static std::string GetOversBowled(int teamIndex, int playerIndex);
    void UpdateStripText(const std::string& text);
    // The message line becomes "IND Vs PAK" (the argument changes nothing).
    void HideStrip(bool hide);
    // "Need 19 from 16 balls": the chase on the message line.
    void TargetToWin();
    void ShowTargetScreen(bool show);
    void BowlerToBatsman();
    void ShowFreeHit(bool show);
    // The batting side's six ball texts emptied and the ball list reset.
    void NewOver();
    // The pause button is shown exactly when not `hide`.
    void HidePause(bool hide);
    void Hide(bool hide);
    // The pause button and the device back key while the strip shows.
    void PauseGame();

private:
    void FillBallSlots();
};
