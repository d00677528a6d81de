// The overs of a new premier league (10 or 20), between the league choice and the hub; its Next
// stores the league's set-up.
#pragma once

#include <array>

#include "platform/core/Math.h"
#include "state/Singleton.h"

class GameObject;
class Image;

class OverSelectionPanel : public Singleton<OverSelectionPanel> {
public:
    static constexpr std::array<int, 2> leagueOvers{10, 20};

    Ref<GameObject> Panel, nextButton;
    std::array<Ref<Image>, 2> overOptions;
    Color selectedColor = Color::white(), unselectedColor = Color::white();

    void ShowPanel();
    void HidePanel();
    void SelectOvers(int option);
    void NextButtonClicked();
    void BackButtonClicked();
};
