// The entry card's record and its entrance.
#include "match/BatsmanEntryInfo.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "state/GameState.h"

namespace {

// Fills the card that introduces a batter and animates its entrance. UpdateRecord writes the texts
// and flag, while Show switches the card on or off and starts or stops the tween sequence held in
// entrance. Text and image references may be missing, so they are checked before use.
void SetAlpha(Graphic* g, float alpha) {
    if (g) g->color.a = alpha;
}

}  // namespace

// An unknown team or player index leaves the card's earlier content untouched.
void BatsmanEntryInfo::UpdateRecord(int teamIndex, int player) {
    const TeamRecord* team = GameState::Team(teamIndex);
    if (!team || player < 0 || player >= static_cast<int>(team->players.size())) return;
    const PlayerRecord& p = team->players[static_cast<std::size_t>(player)];
    flag.Show(*team);
    if (teamNameText) teamNameText->text = team->name.value_or("");
    if (batsmanNameTxt) batsmanNameTxt->text = GameState::ToUpperCase(p.name.value_or(""));
    // Only "L" gives the left-hand text; a missing hand reads as right-handed.
    if (battingStyleText)
        battingStyleText->text =
            p.batting.battingHand.value_or("") == "L" ? "Left Hand Batsman" : "Right Hand Batsman";
}

void BatsmanEntryInfo::Show(bool show) {
    // Stopped before the card is switched off, so no old tween goes on changing a hidden card.
    if (!show) entrance.Kill();
    if (info) info->SetActive(show);
    if (show) PlayEntrance();
}

void BatsmanEntryInfo::PlayEntrance() {
    // A card shown again starts over: the running entrance must not finish on top of the new one.
    entrance.Kill();
    if (!info) return;
    Transform* card = info->transform;
    card->localScale = Vector3::zero();
    Graphic* graphics[] = {flag.tile.get(),      flag.label.get(),       teamNameText.get(),
                           batsmanNameTxt.get(), battingStyleText.get(), ageText.get()};
    for (Graphic* g : graphics)
        SetAlpha(g, 0.0f);
    entrance = Tween::Sequence();
    entrance.Append(Tween::Scale(card, Vector3{1.1f, 1.1f, 1.1f}, 0.4f).SetEase(Ease::OutBack));
    entrance.Append(Tween::Scale(card, Vector3::one(), 0.2f).SetEase(Ease::InOutSine));
    // A missing graphic is replaced by an equal pause, so the rest keep their times: the card
    // settles by 0.6 s, flag and team name fade in until 0.9, then name, style and age follow
    // until 1.2, 1.5 and 1.8.
    auto fade = [](Graphic* g) -> Tweener {
        if (g) return Tween::Fade(g, 1.0f, 0.3f);
        return Tween::Sequence().AppendInterval(0.3f);
    };
    entrance.Append(fade(flag.tile.get()));
    entrance.Join(fade(flag.label.get()));
    entrance.Join(fade(teamNameText.get()));
    entrance.Append(fade(batsmanNameTxt.get()));
    entrance.Append(fade(battingStyleText.get()));
    entrance.Append(fade(ageText.get()));
    entrance.SetOwner(this);
}
