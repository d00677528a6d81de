// The last set-up panel before a match: both playing elevens with role marks and the captain
// mark, renaming of any player (the edited squads are stored), the line-up check, then the
// provisional sides, a medium-rectangle ad with a short countdown, the toss and the match.
#pragma once

#include <array>

#include "frontend/FlagView.h"
#include "frontend/LineupCheck.h"
#include "state/Singleton.h"

class GameObject;
class InputField;
class Text;
struct PlayerRecord;

// One row of an eleven.
struct LineupPlayerInfo {
    Ref<Text> playerNameText;
    Ref<Text> roleInfo;  // "BAT", "BOWL", "AR" or "WK"
};

class LineupPanel : public Singleton<LineupPanel> {
public:
    using Rows = std::array<LineupPlayerInfo, LineupCheck::elevenSize>;
    static constexpr size_t shownNameLength = 10;  // a squad name over 12 is cut to this
    static constexpr float matchAdSeconds = 4.0f;

    Ref<GameObject> Panel;
    Ref<Text> myTeamNameText, oppTeamNameText;
    FlagView myTeamFlag, oppTeamFlag;
    Rows myTeamPlayersInfo, oppTeamPlayersInfo;
    Ref<GameObject> EditNamePanel;
    Ref<InputField> name_InputField;
    int editTeamIndex = 0, editPlayerIndex = 0;

    // The role mark of a squad row: keeper, else batter without a bowling type, else
    // all-rounder in rows 1..7 and bowler from row 8 on.
    static const char* RoleOf(const PlayerRecord& player, int row);

    void ShowPanel();
    void HidePanel();
    void SetPlayingXI();
    void ValidateTeam();
    void ReportLineupError(int code);
    void Continue();
    void Back();
    void EditPlayerNames(int slot);
    void SavePlayerName();
    void HideEditNamePanel();

private:
    void StartMatchAfterLineup();
    void OnMatchAdFinished();
    void ShowRow(LineupPlayerInfo& row, PlayerRecord& player, int index);
    bool starting = false;
};
