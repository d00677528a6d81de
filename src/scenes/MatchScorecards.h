// The match's break panels on the match canvas, in the menus' look: the batting and bowling
// scorecards, the end-of-over and target panels, the batsmen's entry and exit cards and the
// transition cover, each with the panel component that drives it.
#pragma once

namespace Ui {
class Widget;
}

namespace MatchScorecards {
void BuildBattingCard(const Ui::Widget& canvas);
void BuildBowlingCard(const Ui::Widget& canvas);
void BuildEndOfOver(const Ui::Widget& canvas);
void BuildTarget(const Ui::Widget& canvas);
void BuildBatsmanCards(const Ui::Widget& canvas);
void BuildTransition(const Ui::Widget& canvas);
}  // namespace MatchScorecards
