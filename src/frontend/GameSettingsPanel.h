// The settings panel of the home and match scenes: music, sound, their volumes, graphics
// quality, commentary and its language, the version and the privacy policy. The values live in
// GameState and are stored as "Settings" whenever the panel closes.
#pragma once

#include <array>
#include <vector>

#include "state/Singleton.h"

class GameObject;
class Image;
class Slider;
class Text;

// One row of options: the one matching the value is highlighted.
struct SettingsOptionRow {
    std::vector<Ref<Image>> images;
    std::vector<Ref<Text>> labels;  // the images' child labels, same order
};

class GameSettingsPanel : public Singleton<GameSettingsPanel> {
public:
    // Below this much memory the highest graphics level is refused.
    static constexpr int highGraphicsMemoryMb = 3100;

    Ref<GameObject> Panel;
    Ref<Slider> musicSlider, soundSlider;
    SettingsOptionRow music, sounds, graphics, commentary, commentaryLanguage;
    Color selectedSprite = Color::white(), unselectedSprite = Color::white();
    Color selectedColor = Color::white(), unselectedColor = Color::white();
    Ref<Text> version;

    void Start() override;

    void ShowPanel();
    void HidePanel();
    void TurnMusic(int on);
    void TurnSound(int on);
    void ChangeMusicVolume(float v);
    void ChangeSoundVolume(float v);
    void ChangeGraphics(int level);
    void ChangeCommentary(int on);
    void ChangeCommentaryLanguage(int language);
    void OpenPrivacyPolicy();

    void ApplyAllSettings();
    void RefreshMusicOption();
    void RefreshSoundOption();
    void RefreshGraphicsOption();
    void RefreshCommentaryOption();
    void RefreshLanguageOption();

private:
    void Highlight(SettingsOptionRow& row, int chosen);
};
