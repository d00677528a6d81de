// The cards that open and close a match on the match canvas, in the menus' look: the new-match
// card over the fly-over, the match summary and the match-complete reward, each with the panel
// component that drives it.
#pragma once

namespace Ui {
class Widget;
}

namespace MatchCards {
void BuildIntroCard(const Ui::Widget& canvas);
void BuildSummary(const Ui::Widget& canvas);
void BuildReward(const Ui::Widget& canvas);
}  // namespace MatchCards
