// The new-match card shown during the opening fly-over: both flags and team names, the venue,
// the kind of match and, in the premier league, the stage.
#pragma once

#include "frontend/FlagView.h"
#include "platform/core/Object.h"
#include "state/Singleton.h"

class GameObject;
class Text;

class MatchIntroPanel : public Singleton<MatchIntroPanel> {
public:
    static constexpr const char* venue = "LORD's,   ENGLAND";

    Ref<GameObject> Panel;
    FlagView myTeamFlag, oppTeamFlag;
    Ref<Text> myTeamName, oppTeamName, locationName, matchType, stageText;
    Ref<GameObject> stageBox;

    // The stage's caption by play-off stage; null where no stage is shown.
    static const char* StageText(int playOffStage);

    // false hides the card; true fills and shows it.
    void ShowPanel(bool show);
};
