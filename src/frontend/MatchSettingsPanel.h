// Overs, difficulty and pitch of a quick match. Every opening resets the overs to the second
// option and the difficulty to "easy"; the pitch stays as last chosen.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "state/Singleton.h"

class GameObject;
class Image;
class Text;

class MatchSettingsPanel : public Singleton<MatchSettingsPanel> {
public:
    static constexpr std::array<int, 5> quickPlayOvers{3, 5, 10, 20, 50};
    static constexpr std::array<const char*, 3> difficulties{"easy", "medium", "hard"};

    Ref<GameObject> Panel;
    Ref<Text> TitleText;
    std::vector<Ref<Image>> overOptionImages;
    std::vector<Ref<Text>> overOptionLabels;
    std::vector<Ref<Image>> difficultyOptionImages;
    Ref<Image> pitchImage;
    Ref<Text> pitchNameText;
    std::vector<std::string> pitchNames{"GREEN TOP", "DRY", "DUSTY"};
    std::vector<Color> pitchColours;
    Color selectedColor = Color::white(), unselectedColor = Color::white();
    int currentPitch = 0;

    void ShowPanel();
    void HidePanel();
    void SelectOvers(int option);
    void SelectDifficulty(int option);
    void NextPitch();
    void PreviousPitch();
    void ShowPitch();
    void NextButtonClicked();
    void BackButtonClicked();

private:
    void RefreshUI();
    void Highlight(std::vector<Ref<Image>>& options, int chosen);
};
