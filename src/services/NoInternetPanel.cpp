// The no-internet popup: its template, its pause and its retry.
#include "services/NoInternetPanel.h"

#include <exception>
#include <string>

#include "platform/app/MobileBridge.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/ui/Canvas.h"
#include "scenes/MenuLook.h"
#include "services/AndroidToast.h"
#include "services/MonetizationPrefs.h"
#include "services/QVAdManager.h"

namespace {

constexpr int kSortingOrder = 850;  // over the game's canvases and the ad overlay
constexpr float kCardWidth = 700, kCardHeight = 400, kHeader = 116;

// Passed to Resources as the builder of the template. The component goes on the root that is
// returned, so destroying the popup object also runs OnDestroy and ends the pause.
GameObject* BuildPanel(Transform* parent) {
    Ui::Widget canvas = MenuLook::MenuCanvas("InternetPanel");
    if (parent) canvas.transform()->SetParent(parent, false);
    if (auto* c = canvas.Get<Canvas>()) c->sortingOrder = kSortingOrder;
    Ui::Panel(canvas, "Dim").Stretch().Color(HexColor(0x050b18, 0.85f));
    Ui::Widget card = MenuLook::Card(canvas, "InternetCard", {kCardWidth, kCardHeight});
    MenuLook::Caption(card, "Title", "NO INTERNET CONNECTION", 30, Color::white(),
                      {kCardWidth - 40, kHeader}, TextAnchor::MiddleCenter)
        .Anchor({0.5f, 1.0f});
    MenuLook::Caption(card, "Body", "Please connect to the internet to keep playing.", 24,
                      MenuLook::ink, {kCardWidth - 80, 120}, TextAnchor::MiddleCenter)
        .Pos(0, 20);
    // Added before the button is built, because the click handler needs a reference to it.
    auto* panel = canvas.gameObject()->AddComponent<NoInternetPanel>();
    MenuLook::PrimaryButton(card, NoInternetPanel::retryButtonName, "RETRY")
        .Pos(0, -130)
        .OnClick([ref = Ref<NoInternetPanel>(panel)] {
            if (ref) ref->Panel_RetryBtn();
        });
    return canvas.gameObject();
}

}  // namespace

void NoInternetPanel::RegisterTemplate() {
    // NoInternetScreenManager calls this at its start and again before each show, so a repeated
    // call must do nothing.
    if (!Resources::HasTemplate(templatePath))
        Resources::RegisterTemplate(templatePath, BuildPanel);
}

void NoInternetPanel::Awake() {
    if (PauseTimeScale) freeze.Freeze();
    if (MuteAudioListner) {
        // Read before it is overwritten; the audio may already be paused by the game, and
        // OnDestroy gives back exactly this value.
        savedAudioPause = AudioListener::pause;
        AudioListener::pause = true;
    }
    paused = true;
    // Takes one banner hold, which OnDestroy gives back. The manager counts holds, so the two
    // calls must stay paired.
    if (QVAdManager* ads = QVAdManager::Instance()) ads->HideAllBanners();
}

void NoInternetPanel::OnDestroy() {
    // Undoes only what Awake did, and only once; a second release would end a banner hold that
    // belongs to an ad.
    if (!paused) return;
    paused = false;
    freeze.Release();
    // Tests the same public flag as Awake, so the flag must not change while the popup lives.
    // Switched on in between, it would write back a value that was never saved.
    if (MuteAudioListner) AudioListener::pause = savedAudioPause;
    if (QVAdManager* ads = QVAdManager::Instance()) ads->ResumeAllBanners();
}

void NoInternetPanel::Panel_RetryBtn() {
    if (MonetizationPrefs::IsInternetReachable()) {
        // Closes through the manager, whose popup owner destroys the object; the pause is then
        // undone in OnDestroy, not here.
        if (QVAdManager* ads = QVAdManager::Instance()) ads->ShowInternetPanel(false);
        return;
    }
    if (Application::systemLanguage() == SystemLanguage::English) {
        AndroidToast::ShowToast("No Internet Connection!", false);
        return;
    }
    try {
        MobileBridge::OpenWifiSettings();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Wi-Fi settings failed: ") + e.what());
        // The English text serves here as the fallback on systems in other languages, when the
        // settings page can't be opened.
        AndroidToast::ShowToast("No Internet Connection!", false);
    }
}
