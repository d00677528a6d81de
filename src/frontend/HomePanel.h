// The hub of the scene "Home": wallet, player profile, the league card and the entries to quick
// play, the premier league, batting practice, the store, settings, career statistics,
// achievements, the daily reward and the reward wheel. The device back key on the home menu does
// nothing.
#pragma once

#include <vector>

#include "frontend/FlagView.h"
#include "state/GameState.h"
#include "state/Singleton.h"

class AchievementListUI;
class DailyRewardUI7Days;
class GameObject;
class MainMenuAAAAnimator;
class Text;

class HomePanel : public Singleton<HomePanel> {
public:
    Ref<GameObject> _panel;
    std::vector<Ref<Text>> coins, tickets;  // same length: one coins and tickets label pair each
    Ref<Text> playerName, playerCountry;
    FlagView playerCountryImage;
    Ref<GameObject> Player;
    Ref<GameObject> NoLeagueGO, ContinuePlaying;
    Ref<Text> leagueName;
    FlagView leagueLogo;
    Ref<MainMenuAAAAnimator> homeAnimation;
    Ref<DailyRewardUI7Days> DailyRewardPanel;
    Ref<AchievementListUI> AchievementPanel;

    void Start() override;

    void ShowPanel();
    void HidePanel();
    void UpdateUIDetails();
    void RefreshPlayerProfile();
    void RefreshHomeLeagueCard();

    void PlayQuickPlay();
    void PlayLeagues();
    void PlayTournament();
    // The batting practice scene.
    void OpenPractice();
    void OpenStore(bool ticketsTab);
    void OpenSettings();
    void OpenStats();
    void OpenAchievements();
    void OpenDailyRewards();
    void OpenRewardWheel();
    void OpenPlayerProfile() {}
    void OpenQuitPopup() {}

private:
    void ShowPlayer(bool on);
    // The stored league kind ("PremierLeagueIndex"); an unknown value is logged and gives the
    // first league.
    static LeagueCountry LeagueOfStore();
    // The current league's teams and schedule into GameState::teams.
    static void LoadLeagueTeams();
};
