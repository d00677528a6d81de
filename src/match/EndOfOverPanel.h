// The break after an over (quick match, tournament, league and world cup): the match kind and
// stage, each innings' score so far with the current and required run rates, an interstitial
// first when one is ready, and on a tap the scorecards and the next over.
#pragma once

#include <string>

#include "frontend/FlagView.h"
#include "platform/core/Object.h"
#include "state/Singleton.h"

class GameObject;
class Image;
class Text;

class EndOfOverPanel : public Singleton<EndOfOverPanel> {
public:
    static constexpr float tapDelayAfterAd = 2.5f;

    Ref<GameObject> Panel;
    Ref<GameObject> firstInningsHolder;
    Ref<Text> firstInningsScore, firstInningsRR, firstInningsOvers;
    FlagView Team1Flag;
    Ref<GameObject> secondInningsHolder;
    Ref<Text> secondInningsScore, secondInningsRR, secondInningsOvers;
    FlagView Team2Flag;
    Ref<Text> matchTypeText, matchTypeStageText;
    Ref<GameObject> adTimer;
    Ref<GameObject> tapToContinue;
    int stageIndex = 0;

    void ShowMe();
    void Continue();
    void Update() override;
    void ShowTapToContinue();
    // The texts alone, as ShowMe writes them.
    void FillInningsSummary();
    void FillMatchTitle();
    // The panel off and the standby camera's turn paused.
    void ClosePanel();

    const MethodTable* Methods() const override;

private:
    void ShowEndOfOverAd();
    void ReadStage();
};
