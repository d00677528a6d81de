// Building the consent form with the Ui builder in the menu look.
#include "services/standins/ConsentForm.h"

#include <utility>

#include "platform/ui/Canvas.h"
#include "platform/ui/Toggle.h"
#include "scenes/MenuLook.h"

namespace {

// Builds the consent card with both its pages at once and shows one of them. Manage switches from
// the choice page to the options page without answering; Accept and Save both end in Answer, which
// passes the result to the callback given to Build. The form does not remove itself: whoever built
// it destroys it after the answer.
constexpr float kCardWidth = 820, kCardHeight = 470, kHeader = 116;

// Both pages stretch over the same card, so only one may be active at a time; Build and Manage see
// to that.
Ui::Widget Page(const Ui::Widget& card, const char* name, const char* title, const char* body) {
    Ui::Widget page = Ui::Node(card, name).Stretch();
    MenuLook::Caption(page, "Title", title, 30, Color::white(), {kCardWidth - 40, kHeader},
                      TextAnchor::MiddleCenter)
        .Anchor({0.5f, 1.0f});
    MenuLook::Caption(page, "Body", body, 22, MenuLook::ink, {kCardWidth - 120, 150},
                      TextAnchor::MiddleCenter)
        .Pos(0, 15);
    return page;
}

}  // namespace

ConsentForm* ConsentForm::Build(bool manage, std::function<void(bool)> onAnswer) {
    Ui::Widget canvas = MenuLook::MenuCanvas("ConsentForm");
    Object::DontDestroyOnLoad(canvas.gameObject());
    if (auto* c = canvas.Get<Canvas>()) c->sortingOrder = sortingOrder;
    auto* self = canvas.gameObject()->AddComponent<ConsentForm>();
    self->onAnswer = std::move(onAnswer);
    // The buttons capture this Ref and test it, so a press after the form has gone is ignored.
    Ref<ConsentForm> ref(self);

    Ui::Panel(canvas, "Dim").Stretch().Color(HexColor(0x050b18, 0.85f));
    Ui::Widget card = MenuLook::Card(canvas, "ConsentCard", {kCardWidth, kCardHeight});

    Ui::Widget choice = Page(card, "ChoicePage", "YOUR PRIVACY",
                             "We and our ad partners use data from this device to show ads "
                             "that suit you and to measure them. You can change your choice "
                             "at any time in the settings.");
    MenuLook::PrimaryButton(choice, acceptButtonName, "ACCEPT ALL").Pos(-175, -160).OnClick([ref] {
        if (ref) ref->Accept();
    });
    MenuLook::SecondaryButton(choice, manageButtonName, "MANAGE OPTIONS")
        .Pos(175, -160)
        .OnClick([ref] {
            if (ref) ref->Manage();
        });

    Ui::Widget options = Page(card, "ManagePage", "PRIVACY OPTIONS",
                              "Without personalised ads you still see ads, chosen without "
                              "your data.");
    // Starts off, so saving the page untouched answers false: personalised ads need a deliberate
    // switch.
    Ui::Widget toggle =
        Ui::Toggle(options, "PersonalisedToggle", "PERSONALISED ADS", false).Pos(-120, -60);
    if (Transform* label = toggle.transform()->Find("Label"))
        Ui::Widget(label->gameObject)
            .Color(MenuLook::ink)
            .FontSize(22)
            .Style(FontStyle::Bold)
            .Size(300, 40);
    MenuLook::PrimaryButton(options, saveButtonName, "SAVE CHOICES").Pos(0, -160).OnClick([ref] {
        if (ref) ref->Save();
    });

    self->choicePage = choice.gameObject();
    self->managePage = options.gameObject();
    self->personalisedToggle = toggle.Get<Toggle>();
    // Set last, once both pages are filled. Exactly one is active, chosen by the same flag.
    choice.Active(!manage);
    options.Active(manage);
    return self;
}

void ConsentForm::Accept() {
    Answer(true);
}

void ConsentForm::Manage() {
    if (choicePage) choicePage->SetActive(false);
    if (managePage) managePage->SetActive(true);
}

void ConsentForm::Save() {
    // A missing toggle counts as no, never as consent.
    Answer(personalisedToggle && personalisedToggle->isOn());
}

void ConsentForm::Answer(bool personalised) {
    // Taking the callback out first makes a second press do nothing. It also keeps the function
    // alive in a local while it runs, since answering may lead the owner to destroy this form.
    if (auto answer = std::exchange(onAnswer, nullptr)) answer(personalised);
}
