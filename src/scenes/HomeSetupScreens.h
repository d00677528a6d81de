// The home scene's match set-up screens: team choice, match settings, line-up with its rename
// dialog, and the unfinished-match prompt. Each is built hidden on the given canvas.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Ui.h"

class Image;
class Text;

namespace HomeSetupScreens {
// The panel's component lives on an object of its own that stays active, so it is created
// (and found as the scene's instance) while its screen is hidden.
template <class T>
T* PanelComponent(const char* name) {
    return GameObject::Create(name)->AddComponent<T>();
}
// The dimmed full-screen root of a card made by MenuLook::CardPanel.
GameObject* RootOf(const Ui::Widget& card);

void BuildTeamSelection(const Ui::Widget& canvas);
void BuildMatchSettings(const Ui::Widget& canvas);
void BuildLineup(const Ui::Widget& canvas);
void BuildUnfinishedMatch(const Ui::Widget& canvas);

// A centred row of `count` option buttons at height y, each calling `choose` with its position;
// returns their images (highlighted by the panel) and, when asked, their labels.
std::vector<Ref<Image>> OptionRow(const Ui::Widget& card, const char* name, int count, float y,
                                  float width, std::function<void(int)> choose,
                                  std::vector<Ref<Text>>* labels,
                                  const std::vector<std::string>& texts);
}  // namespace HomeSetupScreens
