// The privacy-options button of a settings screen: shown only when the consent service says
// privacy options are required; it opens the privacy-options form once at a time, and after
// the form closes passes the new choice to analytics and the mediation network (the ad
// network reads it with its next request).
#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Ui.h"

class QVConsentSettings : public Component {
public:
    // A "PRIVACY OPTIONS" button in the menu look under `parent`, wired to a new component.
    static QVConsentSettings* Build(const Ui::Widget& parent);

    Ref<GameObject> SettingsBtn;
    bool busy = false;

    void Start() override;
    void OpenSettings();
    void PrivacyOptionsDismissed(const std::optional<std::string>& error);

private:
    void RefreshButton();
};
