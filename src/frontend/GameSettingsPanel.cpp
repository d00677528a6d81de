// Settings: each change goes to GameState at once, the volumes reach the sound controller at
// once, and closing the panel stores them all.
#include "frontend/GameSettingsPanel.h"

#include <algorithm>
#include <string>

#include "frontend/BackNavigation.h"
#include "frontend/HomePanel.h"
#include "match/PauseGamePanel.h"
#include "match/SoundController.h"
#include "platform/app/QualitySettings.h"
#include "platform/app/SystemInfo.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/AndroidToast.h"
#include "services/QVAdManager.h"
#include "state/GameState.h"
#include "state/UserDataStore.h"

namespace {

// Keeps the player's options in GameState and mirrors them on the panel's controls. Start loads
// the stored values, then pushes them through the Refresh methods, so they take effect when the
// scene starts even if the panel is never opened. Each Turn or Change method first brings its
// input into range, writes GameState, and then calls a Refresh method or the sound controller,
// which work from that state. Storage is written when HidePanel runs, which the back key also
// reaches.
void ShowSlider(const Ref<Slider>& slider, bool on, float value) {
    if (!slider) return;
    slider->gameObject->SetActive(on);
    slider->SetValueWithoutNotify(value);
}

}  // namespace

void GameSettingsPanel::Start() {
    UserDataStore::LoadSettings();
    ApplyAllSettings();
    if (version) version->text = "Version " + Application::version;
}

// Refreshes the controls before the panel becomes visible, so it opens showing what GameState
// holds now.
void GameSettingsPanel::ShowPanel() {
    BackNavigation::Install(this, [this] { HidePanel(); });
    ApplyAllSettings();
    if (Panel) Panel->SetActive(true);
}

void GameSettingsPanel::HidePanel() {
    // Saving comes before the choice of where to return, so the values are stored in either scene.
    UserDataStore::SaveSettings();
    // The match re-opens its pause menu; any other scene goes back to its home menu.
    if (SceneManager::GetActiveScene().name == "Game") {
        if (PauseGamePanel* pause = PauseGamePanel::Instance()) pause->Hide(false);
    } else if (HomePanel* home = HomePanel::Instance()) {
        home->ShowPanel();
    }
    if (Panel) Panel->SetActive(false);
}

void GameSettingsPanel::TurnMusic(int on) {
    // Anything but 1 counts as off, so an input of 2 or -1 stores 0.
    GameState::musicOn = on == 1 ? 1 : 0;
    RefreshMusicOption();
}

void GameSettingsPanel::TurnSound(int on) {
    GameState::soundOn = on == 1 ? 1 : 0;
    RefreshSoundOption();
}

void GameSettingsPanel::ChangeMusicVolume(float v) {
    // A slider value of 1.3 is stored as 1.0. UpdateMusicVolume takes no argument, so the new
    // volume has to be in GameState before the call.
    GameState::musicVolume = std::clamp(v, 0.0f, 1.0f);
    if (SoundController* sound = GameState::soundController) sound->UpdateMusicVolume();
}

void GameSettingsPanel::ChangeSoundVolume(float v) {
    GameState::soundVolume = std::clamp(v, 0.0f, 1.0f);
    if (SoundController* sound = GameState::soundController) sound->UpdateSFXVolume();
}

void GameSettingsPanel::ChangeGraphics(int level) {
    if (level < 0 || level > 3) return;
    // Only level 3 depends on memory: 3099 MB is refused, 3100 MB accepted. A refusal returns
    // before GameState is written, so the earlier level and its highlight stay.
    if (level == 3 && SystemInfo::systemMemorySize() < highGraphicsMemoryMb) {
        AndroidToast::ShowToast("Device is not supported", false);
        return;
    }
    GameState::graphicsQuality = level;
    RefreshGraphicsOption();
}

void GameSettingsPanel::ChangeCommentary(int on) {
    GameState::commentaryOn = on == 1 ? 1 : 0;
    RefreshCommentaryOption();
}

void GameSettingsPanel::ChangeCommentaryLanguage(int language) {
    GameState::commentaryLanguage = language == 1 ? 1 : 0;
    RefreshLanguageOption();
}

// The game's one privacy address is the ad manager's; GameState's copy is never set.
void GameSettingsPanel::OpenPrivacyPolicy() {
    if (QVAdManager* ads = QVAdManager::Instance()) ads->VisitPrivacyPolicy();
}

void GameSettingsPanel::ApplyAllSettings() {
    RefreshMusicOption();
    RefreshSoundOption();
    RefreshGraphicsOption();
    RefreshCommentaryOption();
    RefreshLanguageOption();
}

// Recolours the whole row, so the earlier choice loses its highlight in the same pass. With two
// images and chosen 1, image 0 gets the unselected colour and image 1 the selected one. Labels are
// matched by index and may be fewer than the images.
void GameSettingsPanel::Highlight(SettingsOptionRow& row, int chosen) {
    for (size_t i = 0; i < row.images.size(); ++i) {
        const bool on = static_cast<int>(i) == chosen;
        if (row.images[i]) row.images[i]->color = on ? selectedSprite : unselectedSprite;
        if (i < row.labels.size() && row.labels[i])
            row.labels[i]->color = on ? selectedColor : unselectedColor;
    }
}

void GameSettingsPanel::RefreshMusicOption() {
    Highlight(music, GameState::musicOn == 1 ? 1 : 0);
    // The slider is hidden while music is off but still receives the volume, without firing its
    // change event, so setting it here does not call back into ChangeMusicVolume.
    ShowSlider(musicSlider, GameState::musicOn == 1, GameState::musicVolume);
}

void GameSettingsPanel::RefreshSoundOption() {
    Highlight(sounds, GameState::soundOn == 1 ? 1 : 0);
    ShowSlider(soundSlider, GameState::soundOn == 1, GameState::soundVolume);
}

void GameSettingsPanel::RefreshGraphicsOption() {
    const int level = GameState::graphicsQuality;
    Highlight(graphics, level >= 1 && level <= 3 ? level : 0);
    QualitySettings::SetQualityLevel(level, true);
}

void GameSettingsPanel::RefreshCommentaryOption() {
    Highlight(commentary, GameState::commentaryOn == 1 ? 1 : 0);
    UserDataStore::RefreshSound();
}

void GameSettingsPanel::RefreshLanguageOption() {
    Highlight(commentaryLanguage, GameState::commentaryLanguage == 1 ? 1 : 0);
}
