// The ads demo: the menu look and a driver that asks for the banner and interstitials, and
// puts up the privacy-options button once the consent flow has run, as a settings screen
// opened later would find it.
#include "app/DemoAds.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "scenes/MenuLook.h"
#include "services/QVAdManager.h"
#include "services/QVAdmobNetwork.h"
#include "services/QVApplovinNetwork.h"
#include "services/QVConsentSettings.h"

namespace {

class DemoAdsDriver : public Component {
public:
    void Update() override {
        QVAdManager* ads = QVAdManager::Instance();
        if (!ads) return;
        // The demo stands for a game past its privacy gate, where the splash starts the ads.
        if (!started) {
            started = true;
            ads->Initialize();
        }
        if (!privacyButton && ads->consentFinished && canvas) {
            privacyButton = true;
            QVConsentSettings::Build(Ui::Widget(canvas.get()))
                ->gameObject->GetComponent<RectTransform>()
                ->anchoredPosition = {440, 250};
        }
        if (!bannerAsked && ads->AdNetwork().initialized) {
            bannerAsked = true;
            ads->ShowBanner();
        }
        if (!waiting && ads->HasInterstitial()) {
            waiting = true;
            ads->ShowInterstitial(this, [this](AdResult) { waiting = false; });
        }
    }

    Ref<GameObject> canvas;

private:
    bool started = false;
    bool privacyButton = false;
    bool bannerAsked = false;
    bool waiting = false;
};

}  // namespace

const char* DemoAds::Register() {
    static const char* name = "AdsDemo";
    SceneManager::AddToBuild(name, [] {
        QVAdManager::Create();
        Ui::Widget canvas = MenuLook::MenuCanvas("DemoCanvas");
        MenuLook::Background(canvas);
        MenuLook::Title(canvas, 80).Anchor({0.5f, 1.0f}).Pos(0, -14);
        GameObject::Create("DemoAds")->AddComponent<DemoAdsDriver>()->canvas = canvas.gameObject();
    });
    return name;
}
