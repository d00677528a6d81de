// The consent stand-in's update, forms and TCF writes.
#include "services/standins/ConsentService.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "services/standins/ConsentForm.h"

// Decides whether consent must be asked for, shows the form and stores the answer in the
// preferences. An update has to succeed first, as it settles whether the rules apply; the queries
// answer false until then. ShowForm builds the form after a delay, and its answer goes through
// Answered, which saves the choice, removes the form and then reports the dismissal.
ConsentService::ConsentService(ConsentSettings settings, std::shared_ptr<MainThreadQueue> queue)
    : settings(std::move(settings)), worker(std::move(queue)) {}

ConsentService::~ConsentService() {
    *alive = false;
    // The form survives scene changes, so it would stay on screen if it were not destroyed here.
    if (shown) Object::Destroy(shown->gameObject);
}

void ConsentService::RequestConsentInfoUpdate(const Request& r, Answer onUpdated) {
    request = r;
    // With settles off the request is remembered but no answer comes, which plays an update that
    // hangs.
    if (!settings.settles) return;
    worker.Post(settings.latencySeconds,
                [this, alive = std::weak_ptr<bool>(alive), onUpdated = std::move(onUpdated)] {
                    if (alive.expired()) return;
                    // A failed update returns before any state changes, so the result of an
                    // earlier successful one still stands.
                    if (!settings.updateError.empty()) {
                        if (onUpdated) onUpdated(settings.updateError);
                        return;
                    }
                    updated = true;
                    inEea = settings.required || request.debugGeographyEea;
                    Prefs::SetInt(gdprAppliesKey, inEea ? 1 : 0);
                    Prefs::Save();
                    if (onUpdated) onUpdated(std::nullopt);
                });
}

bool ConsentService::FormNeeded() const {
    // The answered mark is kept in the preferences, so a player who answered in an earlier run is
    // not asked again.
    return updated && inEea && Prefs::GetInt(answeredKey) != 1;
}

bool ConsentService::CanRequestAds() const {
    // What was answered does not matter: refusing personalised ads still allows requests. Outside
    // the EEA no form is needed, so a successful update is enough.
    return updated && !FormNeeded();
}

bool ConsentService::PrivacyOptionsRequired() const {
    return updated && inEea;
}

void ConsentService::LoadAndShowConsentFormIfRequired(Answer onDismissed) {
    // Nothing to show counts as a normal dismissal, reported without an error.
    if (!FormNeeded()) {
        worker.Post(settings.latencySeconds,
                    [onDismissed = std::move(onDismissed)] { onDismissed(std::nullopt); });
        return;
    }
    ShowForm(false, std::move(onDismissed));
}

void ConsentService::ShowPrivacyOptionsForm(Answer onDismissed) {
    ShowForm(true, std::move(onDismissed));
}

void ConsentService::ShowForm(bool manage, Answer onDismissed) {
    if (!settings.formError.empty() || shown) {
        // A configured error takes precedence over the message about a form already on screen.
        const std::string error =
            settings.formError.empty() ? "A form is already showing" : settings.formError;
        worker.Post(settings.latencySeconds,
                    [error, onDismissed = std::move(onDismissed)] { onDismissed(error); });
        return;
    }
    // The form loads on the service's thread and is drawn on the main thread.
    worker.Post(settings.latencySeconds, [this, alive = std::weak_ptr<bool>(alive), manage,
                                          onDismissed = std::move(onDismissed)]() mutable {
        if (alive.expired() || shown) return;
        shown = ConsentForm::Build(manage, [this, onDismissed](bool personalised) {
            Answered(personalised ? allPurposes : storageOnly, onDismissed);
        });
        // Plays the loss of focus that a system dialog would cause; DismissForm sends the matching
        // true.
        if (focusChanged) focusChanged(false);
    });
}

void ConsentService::Answered(const std::string& purposes, Answer onDismissed) {
    Prefs::SetString(purposesKey, purposes);
    Prefs::SetInt(gdprAppliesKey, inEea ? 1 : 0);
    Prefs::SetInt(answeredKey, 1);
    // Saved before the form goes, so the focus and dismissal callbacks already find the new choice
    // stored.
    Prefs::Save();
    DismissForm();
    worker.Post(settings.latencySeconds,
                [alive = std::weak_ptr<bool>(alive), onDismissed = std::move(onDismissed)] {
                    if (!alive.expired() && onDismissed) onDismissed(std::nullopt);
                });
}

void ConsentService::DismissForm() {
    if (!shown) return;
    Object::Destroy(shown->gameObject);
    // Cleared before the focus callback, so a handler that asks for a form again is not turned
    // away.
    shown = nullptr;
    if (focusChanged) focusChanged(true);
}
